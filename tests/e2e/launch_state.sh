#!/usr/bin/env bash
# Under a window manager, -iconic and --minimized start the window iconic (and
# it stays so while the program settles its place); restored, its frame is
# centred. --maximized starts it maximised.
. "$(dirname "$0")/lib.sh" "$1"
start_display
start_wm

# Starts the program with ARGS and sets WIN to its main window, mapped or not.
launch() {
  (cd "$WORK" && exec "$PROGRAM" "$@" >"$WORK/app.log" 2>&1) &
  APP_PID=$!
  WIN=""
  for _ in $(seq 100); do
    WIN=$(xdotool search --name '^QIRAZO  3\.45$' 2>/dev/null | head -n 1) || true
    [ -n "$WIN" ] && xprop -id "$WIN" WM_STATE 2>/dev/null | grep -q 'window state' && return 0
    sleep 0.1
  done
  cat "$WORK/app.log"
  fail "no managed main window with $*"
}
quit() {
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
}

for arg in -iconic --minimized; do
  launch "$arg"
  # Long enough for the frame to be known and every re-centring to be done.
  sleep 2
  state=$(xprop -id "$WIN" WM_STATE _NET_WM_STATE)
  grep -q 'window state: Iconic' <<<"$state" || fail "$arg: not iconic: $state"
  grep -q _NET_WM_STATE_HIDDEN <<<"$state" || fail "$arg: not hidden: $state"
  xwininfo -id "$WIN" | grep -q IsUnMapped || fail "$arg: the window is on screen"
  xdotool windowactivate --sync "$WIN"
  sleep 0.5
  client_geometry
  read -r l r t b < <(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  fx=$((X - l)) fy=$((Y - t)) fw=$((WIDTH + l + r)) fh=$((HEIGHT + t + b))
  [ "$fx,$fy" = "$(((1280 - fw) / 2)),$(((1024 - fh) / 2))" ] ||
    fail "$arg: restored, the frame ${fw}x${fh} is at $fx,$fy, not centred"
  echo "$arg: iconic; restored centred at $fx,$fy"
  quit
done

launch --maximized
for _ in $(seq 50); do
  xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT && break
  sleep 0.1
done
state=$(xprop -id "$WIN" _NET_WM_STATE)
grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" && grep -q _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state" ||
  fail "--maximized: $state"
echo "--maximized: maximised"
quit
