#!/usr/bin/env python3
"""Presses keys on the X server as hardware keycodes, through XTest.

A key is named by its place on a US keyboard, not by what the current layout
types on it, so "c" is the key that types c on a US keyboard whatever layout
is set; xdotool would look the letter up in the layout instead.

Usage: xkeys.py STROKE...   e.g. xkeys.py ctrl+a ctrl+c alt+f e Delete
"""
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

# evdev code + 8, as every X server with the evdev or default rules numbers them.
ROWS = {10: "1234567890", 24: "qwertyuiop", 38: "asdfghjkl", 52: "zxcvbnm"}
NAMED = {
    "ctrl": 37, "shift": 50, "alt": 64, "return": 36, "enter": 36, "escape": 9,
    "esc": 9, "delete": 119, "left": 113, "right": 114, "up": 111, "down": 116,
    "tab": 23, "space": 65, "backspace": 22, "capslock": 66, "home": 110, "end": 115,
}


def keycode(name):
    name = name.lower()
    if name in NAMED:
        return NAMED[name]
    for first, keys in ROWS.items():
        if len(name) == 1 and name in keys:
            return first + keys.index(name)
    raise SystemExit("unknown key: " + name)


def press(d, stroke):
    codes = [keycode(k) for k in stroke.split("+")]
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
