#!/usr/bin/env bash
# The program in a GNOME Wayland session whose monitor is scaled by SCALE,
# started as its menu entry starts it (through the session's Xwayland, told
# the scale by GNOME's X settings daemon): the letter button أ shows the
# picture drawn for that scale pixel for pixel on the monitor's pixels, not
# an enlarged or blurred one. At a fractional scale GNOME lets X clients draw
# at the monitor's resolution only from GNOME 47 on: before, it enlarges
# what they draw at scale 1, and the test says so and is skipped.
# Usage: gnome_scaled.sh PROGRAM SCALE SOURCE-DIR
. "$(dirname "$0")/lib.sh" "$1"
SCALE=$2 SOURCE=$3
need xdotool xwininfo convert identify
start_gnome "$SCALE"
install -d -m 755 "$WORK/shots"
[ "$(id -u)" -ne 0 ] || chown "$SESSION_USER" "$WORK/shots"
start_session_program XAUTHORITY="$XAUTHORITY"
wait_x_window 'QIRAZO  3\.45'
# Its place once GNOME has framed it and the program has centred the frame.
read -r root_width root_height < <(xwininfo -root | awk '/^ *Width:/ {w = $NF} /^ *Height:/ {print w, $NF}')
for _ in $(seq 50); do
  x_frame
  [ "$FH" -gt "$HEIGHT" ] && [ "$FY" = $(((root_height - FH) / 2)) ] && break
  sleep 0.1
done
shell screenshot "$WORK/shots/gnome-scaled.png" || fail "no screenshot"
mkdir -p "${SCREENSHOTS:-$WORK}"
shot="${SCREENSHOTS:-$WORK}/gnome-scaled-$SCALE.png"
cp "$WORK/shots/gnome-scaled.png" "$shot"
# The X screen is in the monitor's pixels where X clients draw at its
# resolution, in logical pixels where GNOME enlarges them.
read -r CX CY < <(awk -v x="$X" -v y="$Y" -v s="$SCALE" -v shot="$(identify -format %w "$shot")" \
  -v root="$root_width" 'BEGIN { printf "%.4f %.4f\n", x * shot / root / s, y * shot / root / s }')
check_letter_drawing "$shot" "$SCALE" "$SOURCE" GNOME "$GNOME_VERSION" 47
