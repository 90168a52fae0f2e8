#!/usr/bin/env bash
# The real program on a private X display: the edit shortcuts reach the
# clipboard, About opens the about window and OK hides it, and FILE > exit
# from the keyboard ends the program. Leaves screenshots of an open EDITION
# drop-down and of the about window in the output folder.
# Usage: menus.sh PROGRAM OUTPUT-DIR
out="${2:-.}"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh" "$1"
start_display
echo "display $DISPLAY"

export QT_QPA_PLATFORM=xcb
# No sound server: the menus play no recording here.
export PULSE_SERVER=unix:/nonexistent/qirazo-test
unset QT_QPA_PLATFORMTHEME
(cd "$WORK" && exec "$PROGRAM") >"$WORK/app.log" 2>&1 &
APP_PID=$!

main="$(timeout 20 xdotool search --sync --onlyvisible --name '^QIRAZO  3.45$' | head -n1)" ||
  fail "the main window did not appear"
# There is no window manager to give the new window the focus.
xdotool windowfocus --sync "$main"
sleep 0.5

key() { xdotool key --delay 60 "$@"; sleep 0.3; }

# Ctrl+A, Ctrl+C in the text area put its text on the clipboard.
xdotool type --delay 40 "qirazo"
key ctrl+a ctrl+c
clip="$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)"
[ "$clip" = "qirazo" ] || fail "clipboard holds '$clip' after Ctrl+A, Ctrl+C"

# EDITION opened from the keyboard, for the picture.
key alt+e
import -window root "$out/menus-edition.png"
key Escape Escape

# About, from the keyboard: Alt, two items to the left, open, choose.
key alt
key Left Left Down Return
sleep 0.5
about="$(timeout 30 xdotool search --sync --onlyvisible --name '^about qirazo$' | head -n1)" ||
  fail "the about window did not open"
geometry="$(xdotool getwindowgeometry "$about")"
echo "$geometry"
grep -q "Geometry: 750x289" <<<"$geometry" || fail "about window is not 750 x 289"
import -window root "$out/menus-about.png"

# OK hides it.
xdotool mousemove --window "$about" $((336 + 48)) $((248 + 16)) click 1
sleep 0.5
if xdotool search --onlyvisible --name '^about qirazo$' >/dev/null; then
  fail "OK did not hide the about window"
fi

# Alt+F, then E (the exit item's access key): the program ends.
xdotool windowfocus --sync "$main"
key alt+f
key e
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$APP_PID" 2>/dev/null; then
  fail "the program still runs after FILE > exit"
fi
wait "$APP_PID" || fail "the program exited with $?: $(cat "$WORK/app.log")"
APP_PID=""
echo "PASS"
