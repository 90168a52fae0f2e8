"""Checks a screenshot for the letter button's picture drawn for the scale.

Usage: letterdrawing.py SHOT PICTURE LEFT TOP SCALE

LEFT, TOP: the main window's client area on the screenshot, in its pixels.
The letter button at 657,276 of the window (in window coordinates, so at
that times SCALE on the screen) must show PICTURE pixel for pixel on the
screen's pixels, with ink edges on every screen pixel, not in blocks of the
96-dpi picture's pixels. LEFT and TOP "-": the window's place is not known
(a compositor that tells its clients none), and PICTURE may be anywhere."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screenshot import Screenshot  # noqa: E402

shot, picture = Screenshot(sys.argv[1]), Screenshot(sys.argv[2])
scale = float(sys.argv[5])
ink = [(x, y) for y in range(picture.height) for x in range(picture.width)
       if sum(picture.rgb(x, y)) == 0]
paper = [(x, y) for y in range(picture.height) for x in range(picture.width)
         if sum(picture.rgb(x, y)) != 0]


def black(x, y):
    return sum(shot.rgb(x, y)) < 60


def shows_at(ox, oy):
    return all(black(ox + x, oy + y) for x, y in ink) and \
        not any(black(ox + x, oy + y) for x, y in paper)


def anywhere():
    # Each black pixel of the screenshot in turn as the picture's first ink.
    ax, ay = ink[0]
    for y in range(ay, shot.height - picture.height + ay + 1):
        for x in range(ax, shot.width - picture.width + ax + 1):
            if black(x, y) and shows_at(x - ax, y - ay):
                return [(x - ax, y - ay)]
    return []


if sys.argv[3] == "-":
    found = anywhere()
    if not found:
        sys.exit(f"the {picture.width}x{picture.height} drawing of the letter is nowhere on the screen")
else:
    left, top = int(sys.argv[3]), int(sys.argv[4])
    cx, cy = left + round(657 * scale), top + round(276 * scale)
    ox, oy = cx - picture.width // 2, cy - picture.height // 2
    found = [(ox + dx, oy + dy) for dy in range(-3, 4) for dx in range(-3, 4) if shows_at(ox + dx, oy + dy)]
    if not found:
        sys.exit(f"the {picture.width}x{picture.height} drawing of the letter is not at {ox},{oy}")
fx, fy = found[0]
# Ink edges fall on single screen pixels: at every phase some 2 x 2 block of
# screen pixels over the letter is part ink, part paper.
for px in (0, 1):
    for py in (0, 1):
        mixed = any(len({black(fx + x + i, fy + y + j) for i in (0, 1) for j in (0, 1)}) == 2
                    for y in range(py, picture.height - 1, 2) for x in range(px, picture.width - 1, 2))
        if not mixed:
            sys.exit(f"the letter is drawn in 2 x 2 blocks (phase {px},{py})")
print(f"letter drawing {picture.width}x{picture.height} pixel for pixel at {fx},{fy}")
