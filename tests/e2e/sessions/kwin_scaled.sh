#!/usr/bin/env bash
# The program natively in KWin with its output scaled by SCALE: the letter
# button أ shows the picture drawn for that scale pixel for pixel on the
# output's pixels, not an enlarged or blurred one. At a fractional scale
# that needs KWin 5.27 and Qt 6.5: before them the test says so and is
# skipped.
# Usage: kwin_scaled.sh PROGRAM SCALE SOURCE-DIR
. "$(dirname "$0")/lib.sh" "$1"
SCALE=$2 SOURCE=$3
need convert
start_kwin "$SCALE"
start_session_program
wait_kwin_window 'QIRAZO_3.45'
sleep 0.5
wait_kwin_window 'QIRAZO_3.45' # its place once KWin has centred it
mkdir -p "${SCREENSHOTS:-$WORK}"
shot="${SCREENSHOTS:-$WORK}/kwin-scaled-$SCALE.png"
rc=0
kwin screenshot native >"$WORK/shot.ppm" || rc=$?
version=$("$WORK/kwin_wayland" --version 2>/dev/null | grep -o '[0-9][0-9.]*' | head -n 1)
# Without a render device KWin 6 composites without OpenGL and has no way to
# show a test what it put on the output: nothing to judge here, on any run.
[ $rc -eq 3 ] && { echo "KWin $version offers no screenshot on this machine: scale $SCALE not checked"; exit 77; }
[ $rc -eq 0 ] && convert "$WORK/shot.ppm" "$shot" || fail "no screenshot"
check_letter_drawing "$shot" "$SCALE" "$SOURCE" KWin "$version" 5.27
