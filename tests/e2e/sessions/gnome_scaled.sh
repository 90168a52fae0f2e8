#!/usr/bin/env bash
# The program in a GNOME Wayland session whose monitor is scaled by SCALE:
# the letter button أ shows the picture drawn for that scale pixel for pixel
# on the monitor's pixels, not an enlarged or blurred one. WAY is xwayland
# (the default: as its menu entry starts it, through the session's Xwayland,
# told the scale by GNOME's X settings daemon) or wayland (forced natively).
# GNOME scales by whole numbers unless its experimental fractional scaling
# is on; then it draws X clients at scale 1 and enlarges them (GNOME 43) or,
# with its experimental X client scaling (GNOME 47 on), at the next whole
# scale and shrinks them: no X client can be sharp there, and the test says
# so and is skipped. Natively it takes GNOME 44 and Qt 6.5.
# Usage: gnome_scaled.sh PROGRAM SCALE SOURCE-DIR [WAY]
. "$(dirname "$0")/lib.sh" "$1"
SCALE=$2 SOURCE=$3 WAY=${4:-xwayland}
need convert identify
[ "$WAY" = wayland ] || need xdotool xwininfo
start_gnome "$SCALE"
install -d -m 755 "$WORK/shots"
[ "$(id -u)" -ne 0 ] || chown "$SESSION_USER" "$WORK/shots"
if [ "$WAY" = wayland ]; then
  start_session_program QT_QPA_PLATFORM=wayland
  for _ in $(seq 100); do
    shell windows | grep -q "|QIRAZO  3\.45$" && break
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.2
  done
  shell windows | grep -q "|QIRAZO  3\.45$" || { cat "$WORK/app.log"; fail "GNOME lists no window"; }
  # GNOME tells a native client nowhere its window is: the letter is looked
  # for on the whole screen.
  minimum=44 how=""
else
  start_session_program XAUTHORITY="$XAUTHORITY"
  wait_x_window 'QIRAZO  3\.45'
  # Its place once GNOME has framed it and the program has centred the frame.
  read -r root_width root_height < <(xwininfo -root | awk '/^ *Width:/ {w = $NF} /^ *Height:/ {print w, $NF}')
  for _ in $(seq 50); do
    x_frame
    [ "$FH" -gt "$HEIGHT" ] && [ "$FY" = $(((root_height - FH) / 2)) ] && break
    sleep 0.1
  done
  minimum=- how="draws X clients at scale 1 and enlarges them"
  if at_least 47 "$GNOME_VERSION"; then
    how="draws X clients at the next whole scale and shrinks them"
  fi
fi
shell screenshot "$WORK/shots/gnome-scaled.png" || fail "no screenshot"
mkdir -p "${SCREENSHOTS:-$WORK}"
shot="${SCREENSHOTS:-$WORK}/gnome-scaled-$WAY-$SCALE.png"
cp "$WORK/shots/gnome-scaled.png" "$shot"
if [ "$WAY" != wayland ]; then
  # The X screen is in the monitor's pixels where X clients draw at its
  # resolution, in logical pixels where GNOME enlarges them.
  read -r CX CY < <(awk -v x="$X" -v y="$Y" -v s="$SCALE" -v shot="$(identify -format %w "$shot")" \
    -v root="$root_width" 'BEGIN { printf "%.4f %.4f\n", x * shot / root / s, y * shot / root / s }')
fi
check_letter_drawing "$shot" "$SCALE" "$SOURCE" GNOME "$GNOME_VERSION" "$minimum" "$how"
