"""Measures, on a screenshot of the main window, how its drawing stands out
from its ground: the picture buttons' ink against their faces, and the text
of a region (the text area, the menu bar, a drop-down) against its ground.

  schemes.py buttons SHOT SOURCE-DIR LEFT TOP INK
      Every letter button and the read button shows its picture, pixel for
      pixel, with all its black in INK (RRGGBB) and none of its white in INK;
      the ink stands out from every face pixel in the picture's rectangle by
      at least 4.5 : 1.
  schemes.py text SHOT LEFT TOP WIDTH HEIGHT
      In that rectangle of the screen, the colour furthest from the most
      common one (the ground) stands out from it by at least 4.5 : 1.
"""
import collections
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from screenshot import Screenshot  # noqa: E402

NEEDED = 4.5
READ_BUTTON = (496, 160, 235, 57)  # the read button's place in the window


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def hex_colour(rgb):
    return "%02x%02x%02x" % tuple(rgb)


def letter_buttons(source):
    """The 28 letter buttons' rectangles in the window, from the layout table."""
    with open(os.path.join(source, "src/core/mainwindowlayout.h"), encoding="utf-8") as f:
        text = f.read()
    height = int(re.search(r"kLetterButtonHeight = (\d+);", text).group(1))
    table = text[text.index("kKeySlots"):]
    table = table[:table.index("}};")]
    slots = re.findall(r"\{(\d+), (\d+), (\d+), \d+, \d+\}", table)
    assert len(slots) == 28, f"{len(slots)} key slots in the layout table"
    return [(int(l), int(t), int(w), height) for l, t, w in slots]


def check_button(shot, picture, rect, left, top, ink):
    """Returns (drawn ink, lowest contrast) or an error message."""
    bx, by, bw, bh = rect
    ink_px = [(x, y) for y in range(picture.height) for x in range(picture.width)
              if sum(picture.rgb(x, y)) == 0]
    paper_px = [(x, y) for y in range(picture.height) for x in range(picture.width)
                if sum(picture.rgb(x, y)) != 0]
    cx = left + bx + (bw - picture.width) // 2
    cy = top + by + (bh - picture.height) // 2
    # The picture lies about centred (a pressed look or a wide picture moves
    # it by a pixel or two).
    for dy in range(-4, 5):
        for dx in range(-4, 5):
            ox, oy = cx + dx, cy + dy
            drawn = shot.rgb(ox + ink_px[0][0], oy + ink_px[0][1])
            if any(shot.rgb(ox + x, oy + y) != drawn for x, y in ink_px):
                continue
            faces = {shot.rgb(ox + x, oy + y) for x, y in paper_px}
            if drawn in faces:
                continue
            if hex_colour(drawn) != ink:
                return f"ink {hex_colour(drawn)}, not the scheme's {ink}"
            worst = min(faces, key=lambda f: contrast(drawn, f))
            return drawn, contrast(drawn, worst), worst
    return "the picture is not drawn in one colour on its face near its place"


def buttons(shot_path, source, left, top, ink):
    shot = Screenshot(shot_path)
    pictures = os.path.join(source, "resources/pictures")
    cases = [(f"letter button {i + 1}", os.path.join(pictures, f"letter{i + 1:02d}.bmp"), rect)
             for i, rect in enumerate(letter_buttons(source))]
    cases.append(("read button", os.path.join(pictures, "read.bmp"), READ_BUTTON))
    failed, lowest = [], None
    for name, picture, rect in cases:
        got = check_button(shot, Screenshot(picture), rect, left, top, ink)
        if isinstance(got, str):
            failed.append(f"{name}: {got}")
            continue
        drawn, ratio, face = got
        if ratio < NEEDED:
            failed.append(f"{name}: ink {hex_colour(drawn)} on face {hex_colour(face)} "
                          f"only {ratio:.2f} : 1")
        lowest = ratio if lowest is None else min(lowest, ratio)
    for line in failed:
        print(line)
    if lowest is not None:
        print(f"29 pictures in {ink}: lowest ink-to-face contrast {lowest:.2f} : 1")
    return not failed


def text(shot_path, left, top, width, height):
    shot = Screenshot(shot_path)
    colours = collections.Counter(shot.rgb(x, y) for y in range(top, top + height)
                                  for x in range(left, left + width))
    ground = colours.most_common(1)[0][0]
    ink = max(colours, key=lambda c: contrast(c, ground))
    ratio = contrast(ink, ground)
    print(f"text {hex_colour(ink)} on {hex_colour(ground)}: {ratio:.2f} : 1")
    return ratio >= NEEDED


if __name__ == "__main__":
    mode, args = sys.argv[1], sys.argv[2:]
    if mode == "buttons":
        ok = buttons(args[0], args[1], int(args[2]), int(args[3]), args[4].lower())
    else:
        ok = text(args[0], *(int(a) for a in args[1:5]))
    sys.exit(0 if ok else 1)
