#!/usr/bin/env bash
# The program in a GNOME Shell Wayland session (headless, on a private D-Bus
# session bus), started as its menu entry starts it: it runs through the
# session's Xwayland, so GNOME gives it its own title bar and places it; the
# window list names it by the menu entry's name; the main window's frame is
# centred on the screen; a letter press is heard; the about window opens
# centred, not at the corner.
# Usage: gnome.sh PROGRAM APP-ID
. "$(dirname "$0")/lib.sh" "$1"
APP_ID_WANTED=$2
need xdotool xwininfo
make_level "$WORK/rec/a.wav" 1000 0.3
start_gnome
install -d -m 755 "$WORK/shots"
[ "$(id -u)" -ne 0 ] || chown "$SESSION_USER" "$WORK/shots"
start_session_program XAUTHORITY="$XAUTHORITY"

wait_x_window 'QIRAZO  3\.45'
class=$(xprop -id "$WIN" WM_CLASS | sed 's/.*= //') || true
[ "$class" = "\"qirazo\", \"$APP_ID_WANTED\"" ] || fail "window class $class"
shell windows | grep -qxF "$APP_ID_WANTED|QIRAZO  3.45" ||
  fail "GNOME's window list: $(shell windows | tr '\n' ' ')"
# Centred once GNOME has framed it (the program centres again then).
for _ in $(seq 50); do
  x_frame
  [ "$FH" -gt "$HEIGHT" ] && [ "$FY" = $(((1024 - FH) / 2)) ] && break
  sleep 0.1
done
[ "$FH" -gt "$HEIGHT" ] || fail "GNOME drew no title bar over the window"
centred "the main window's frame" 1280 1024
main="${FW}x$FH at $FX,$FY"

click_at 657 276 # أ
wait_levels 1 || fail "no letter heard after a click on أ; heard: $(played_levels | tr '\n' ' ')"
[ "$(played_levels | cut -d' ' -f1)" = 1000 ] || fail "heard $(played_levels | tr '\n' ' ')"

open_about
# The program's own about window, not the frame GNOME titles after it.
ABOUT=$(xdotool search --all --pid "$APP_PID" --onlyvisible --name '^about qirazo$' | head -n 1)
WIN=$ABOUT x_frame
centred "the about window" 1280 1024
shell screenshot "$WORK/shots/gnome-about.png" || fail "no screenshot"
mkdir -p "${SCREENSHOTS:-$WORK}"
cp "$WORK/shots/gnome-about.png" "${SCREENSHOTS:-$WORK}/"
echo "GNOME: class $APP_ID_WANTED, main frame $main, letter heard, about ${FW}x$FH at $FX,$FY"
