"""Pointer and keys for KWin's Wayland clients, through KWin's fake-input
protocol (org_kde_kwin_fake_input), which KWin offers to any client that
names itself. KWin implements no virtual keyboard for ordinary clients, and
no tool for this ships with Debian, so this speaks the Wayland wire protocol
itself (wayland_wire.py). Keys go through KWin's own keyboard layout, as a
hardware keyboard's do.

Usage: kwin_fake_input.py SOCKET ACTION...
  click:X,Y     left button pressed and released at X,Y (logical pixels)
  key:CODE      a key (Linux input event code) pressed and released
  stroke:KEYS   keys named by their US place, joined by + (ctrl+c), pressed
                in order and released in reverse
  wait:SECONDS"""
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written beside the sources
import wayland_wire  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "keyboard"))
import keynames  # noqa: E402

BTN_LEFT = 0x110

conn = wayland_wire.Connection(sys.argv[1])
fake = conn.bind(conn.globals(), "org_kde_kwin_fake_input", 4)  # keys need 4
conn.send(fake, 0, "QIRAZO tests", "end-to-end tests of the program")  # authenticate
conn.roundtrip()
for action in sys.argv[2:]:
    kind, _, value = action.partition(":")
    if kind == "click":
        x, y = (float(v) for v in value.split(","))
        conn.send(fake, 9, x, y)  # pointer_motion_absolute
        conn.roundtrip()
        time.sleep(0.2)  # the pointer's entering the window reaches it first
        conn.send(fake, 2, BTN_LEFT, 1)  # button pressed
        conn.send(fake, 2, BTN_LEFT, 0)  # released
    elif kind in ("key", "stroke"):
        codes = [int(value)] if kind == "key" else keynames.stroke_codes(value)
        for code in codes:
            conn.send(fake, 10, code, 1)  # keyboard_key pressed
        for code in reversed(codes):
            conn.send(fake, 10, code, 0)  # released
    elif kind == "wait":
        time.sleep(float(value))
    else:
        sys.exit(f"unknown action {action}")
    conn.roundtrip()
    time.sleep(0.1)
