#!/usr/bin/env python3
"""Presses keys on the X server as hardware keycodes, through XTest.

A key is named by its place on a US keyboard (keynames.py), not by what the
current layout types on it; xdotool would look the letter up in the layout
instead.

Usage: xkeys.py STROKE...   e.g. xkeys.py ctrl+a ctrl+c alt+f e Delete
"""
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

sys.dont_write_bytecode = True  # nothing written beside the sources
import keynames  # noqa: E402


def press(d, stroke):
    # X servers with the evdev or default rules number keys as evdev + 8.
    codes = [c + 8 for c in keynames.stroke_codes(stroke)]
    for c in codes:
        xtest.fake_input(d, X.KeyPress, c)
        d.sync()
        time.sleep(0.02)
    for c in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, c)
        d.sync()
        time.sleep(0.02)


def main():
    d = display.Display()
    if not d.query_extension("XTEST").present:
        raise SystemExit("the X server has no XTEST")
    for stroke in sys.argv[1:]:
        press(d, stroke)
        time.sleep(0.15)


if __name__ == "__main__":
    main()
