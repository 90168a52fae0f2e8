#!/usr/bin/env bash
# The real program on a screen scaled by SCALE (QT_SCALE_FACTOR): the window
# is centred at its scaled size, the letter button أ shows at its scaled
# place the picture drawn for that scale, pixel for pixel on the screen's
# pixels (with ink edges on every screen pixel, not in blocks of the 96-dpi
# picture's pixels), and the about window's texts fit their boxes.
# Usage: scaled.sh PROGRAM SCALE SOURCE-DIR
here=$(cd "$(dirname "$0")" && pwd)
SCALE=$2 SOURCE=$3
# The screen at SCALE times 1280 x 1024, so the window's own coordinates
# meet the same 1280 x 1024 screen as at scale 1.
SCREEN=$(awk -v s="$SCALE" 'BEGIN { printf "%dx%d", 1280 * s, 1024 * s }')
. "$here/lib.sh" "$1"
percent=$(awk -v s="$SCALE" 'BEGIN { printf "%d", s * 100 + 0.5 }')
folder=$percent
[ "$percent" = 100 ] && folder=.
export QT_SCALE_FACTOR=$SCALE
start_display
start_program

read -r want_w want_h screen_w screen_h slack < <(awk -v s="$SCALE" \
  'BEGIN { printf "%d %d %d %d %d\n", 740 * s + 0.5, 572 * s + 0.5, 1280 * s, 1024 * s, s + 0.999 }')
[ "$WIDTH" = "$want_w" ] && [ "$HEIGHT" = "$want_h" ] ||
  fail "client ${WIDTH}x${HEIGHT} at scale $SCALE, not ${want_w}x${want_h}"
# Centred to within the rounding of one window coordinate ($slack pixels).
dx=$((X - (screen_w - WIDTH) / 2)) dy=$((Y - (screen_h - HEIGHT) / 2))
[ "${dx#-}" -le "$slack" ] && [ "${dy#-}" -le "$slack" ] ||
  fail "placed at $X,$Y at scale $SCALE, not centred on ${screen_w}x${screen_h}"

sleep 0.5
screenshot "scaled-$SCALE-main-window"
shot="$WORK/shot.png"
import -window root "$shot"
# BitBtn1's centre is at 657,276 in the window's coordinates.
SUPPORT="$here/../support" python3 - "$shot" "$SOURCE/resources/pictures/$folder/letter01.bmp" "$X" "$Y" "$SCALE" <<'PY' ||
import os, sys
sys.path.insert(0, os.environ["SUPPORT"])
from screenshot import Screenshot
shot, picture = Screenshot(sys.argv[1]), Screenshot(sys.argv[2])
left, top, scale = int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
ink = [(x, y) for y in range(picture.height) for x in range(picture.width)
       if sum(picture.rgb(x, y)) == 0]
paper = [(x, y) for y in range(picture.height) for x in range(picture.width)
         if sum(picture.rgb(x, y)) != 0]

def black(x, y):
    return sum(shot.rgb(x, y)) < 60

def shows_at(ox, oy):
    return all(black(ox + x, oy + y) for x, y in ink) and \
        not any(black(ox + x, oy + y) for x, y in paper)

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
PY
  fail "the letter button's picture at scale $SCALE"

open_about
import -window root "$shot"
screenshot "scaled-$SCALE-about"
python3 "$here/../install/aboutfits.py" "$shot" "$ABOUT_X" "$ABOUT_Y" "$SCALE" ||
  fail "the about window's texts do not fit at scale $SCALE"
echo "scale $SCALE: window ${WIDTH}x${HEIGHT} centred at $X,$Y, letter drawn for the scale, about window fits"
