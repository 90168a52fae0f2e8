#!/usr/bin/env bash
# The program natively on a sway output scaled by SCALE: the letter button أ
# shows the picture drawn for that scale pixel for pixel on the output's
# pixels, not an enlarged or blurred one.
#
# At a fractional scale that needs the compositor and the toolkit to agree on
# it (the fractional-scale protocol: sway 1.8, Qt 6.5); before that the
# window is drawn at the next whole scale and shrunk, and every picture is
# soft whatever the program does. The test says so and is skipped there.
# Usage: sway_scaled.sh PROGRAM SCALE SOURCE-DIR
. "$(dirname "$0")/lib.sh" "$1"
SCALE=$2 SOURCE=$3
percent=$(awk -v s="$SCALE" 'BEGIN { printf "%d", s * 100 + 0.5 }')
# The window fills the output, without title bar or border: sway places a
# window's client area at its logical place times the scale, rounded, so an
# odd-sized title bar (25 logical pixels) puts it between device pixels at
# 1.5 and sway fits the toolkit's buffer into a row fewer, blurring
# the whole window whatever the program draws.
start_sway "$SCALE" 'default_border none'
start_session_program
wait_sway_window 'QIRAZO__3.45'
sleep 0.5
wait_sway_window 'QIRAZO__3.45' # its place once sway has tiled it
mkdir -p "${SCREENSHOTS:-$WORK}"
shot="${SCREENSHOTS:-$WORK}/sway-scaled-$SCALE.png"
WAYLAND_DISPLAY="$WAYLAND_SOCKET" XDG_RUNTIME_DIR="$WORK/app-runtime" grim "$shot"
read -r left top < <(awk -v s="$SCALE" -v x="$CX" -v y="$CY" 'BEGIN { printf "%d %d\n", x * s + 0.5, y * s + 0.5 }')
if result=$(/usr/bin/python3 "$here/../../support/letterdrawing.py" "$shot" \
  "$SOURCE/resources/pictures/$percent/letter01.bmp" "$left" "$top" "$SCALE" 2>&1); then
  echo "sway at scale $SCALE: $result"
  exit 0
fi
if [ "$percent" != $((percent / 100 * 100)) ]; then
  sway_version=$(sway --version | grep -o '[0-9][0-9.]*' | head -n 1)
  qt_version=$(basename "$(compgen -G '/usr/lib/*/libQt6Core.so.6.*.*' | head -n 1)" | sed 's/libQt6Core.so.//')
  if [ "$(printf '%s\n' 1.8 "$sway_version" | sort -V | head -n 1)" != 1.8 ] ||
    [ "$(printf '%s\n' 6.5 "$qt_version" | sort -V | head -n 1)" != 6.5 ]; then
    echo "sway $sway_version and Qt $qt_version draw scale $SCALE at the next whole scale, shrunk: $result"
    exit 77
  fi
fi
fail "at scale $SCALE: $result"
