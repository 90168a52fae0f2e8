#!/usr/bin/env python3
"""Checks, on a screenshot of the about window, that its texts fit their
boxes and the OK caption its button.

Usage: aboutfits.py SCREENSHOT LEFT TOP [SCALE]

LEFT, TOP: the about window's top-left corner on the screen; SCALE: the
screen's scale (QT_SCALE_FACTOR), 1 unless given. The two text
boxes show yellow lines on black; every line of text must show as a band of
yellow rows of its own, the last ending above the box's inner edge (a text
that runs long wraps into more bands, and the box cuts the last one off or
hides it). The caption's ink must stay clear of the button's edges, where a
caption too wide for its button is cut.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from screenshot import Screenshot  # noqa: E402

# Client-area rectangles (left, top, width, height) and the lines each holds.
TEXT_BOXES = {"Memo1": ((32, 48, 345, 193), 10), "Memo2": ((392, 48, 321, 193), 11)}
BUTTON = (336, 248, 97, 33)
EDGE = 2  # the boxes' sunken edge, and the button's bevel, in pixels


def main():
    path, left, top = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    scale = float(sys.argv[4]) if len(sys.argv) > 4 else 1.0
    shot = Screenshot(path)

    def rgb(x, y):
        return shot.rgb(left + x, top + y)

    def on_screen(rect):
        return tuple(round(v * scale) for v in rect)

    edge = round(EDGE * scale)
    failures = []
    for name, (rect, lines) in TEXT_BOXES.items():
        x0, y0, w, h = on_screen(rect)
        inner = range(y0 + edge, y0 + h - edge)
        inked = [y for y in inner
                 if any(r > 128 and g > 128 and b < 96
                        for r, g, b in (rgb(x, y) for x in range(x0 + edge, x0 + w - edge)))]
        bands = [y for y in inked if y - 1 not in inked]
        last = inked[-1] if inked else None
        print(f"{name}: {len(bands)} lines of text, ink down to row {last} of {inner[-1]}")
        if len(bands) != lines:
            failures.append(f"{name} shows {len(bands)} lines, not {lines}")
        if last is not None and last >= inner[-1]:
            failures.append(f"{name}: the last line runs into the bottom of its box")

    bx, by, bw, bh = on_screen(BUTTON)
    ink = [(x, y) for y in range(by + edge, by + bh - edge) for x in range(bx + edge, bx + bw - edge)
           if sum(rgb(x, y)) < 150]
    if not ink:
        failures.append("no caption on the OK button")
    else:
        xs, ys = [x for x, _ in ink], [y for _, y in ink]
        box = (min(xs), min(ys), max(xs), max(ys))
        print(f"Button1: caption ink {box} inside {(bx, by, bw, bh)}")
        # The caption must leave a column clear on either side of it.
        if box[0] <= bx + edge + 1 or box[2] >= bx + bw - edge - 2:
            failures.append(f"the OK caption {box} reaches the sides of its button {(bx, by, bw, bh)}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
