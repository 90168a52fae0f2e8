#!/usr/bin/env bash
# The program natively on a sway output scaled by SCALE: the letter button أ
# shows the picture drawn for that scale pixel for pixel on the output's
# pixels, not an enlarged or blurred one.
# At a fractional scale that needs sway 1.8 and Qt 6.5: before them the test
# says so and is skipped.
# Usage: sway_scaled.sh PROGRAM SCALE SOURCE-DIR
. "$(dirname "$0")/lib.sh" "$1"
SCALE=$2 SOURCE=$3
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
check_letter_drawing "$shot" "$SCALE" "$SOURCE" sway "$(sway --version | grep -o '[0-9][0-9.]*' | head -n 1)" 1.8
