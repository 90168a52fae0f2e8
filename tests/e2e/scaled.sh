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
/usr/bin/python3 "$here/../support/letterdrawing.py" "$shot" \
  "$SOURCE/resources/pictures/$folder/letter01.bmp" "$X" "$Y" "$SCALE" ||
  fail "the letter button's picture at scale $SCALE"

open_about
import -window root "$shot"
screenshot "scaled-$SCALE-about"
python3 "$here/../install/aboutfits.py" "$shot" "$ABOUT_X" "$ABOUT_Y" "$SCALE" ||
  fail "the about window's texts do not fit at scale $SCALE"
echo "scale $SCALE: window ${WIDTH}x${HEIGHT} centred at $X,$Y, letter drawn for the scale, about window fits"
