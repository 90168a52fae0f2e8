#!/usr/bin/env bash
# A Wayland session without any X server (sway without Xwayland): the program
# starts natively and its window appears, whether or not the session tells
# its type, and on a GNOME desktop whose DISPLAY answers nothing (X is tried
# first there, and the toolkit says it could not reach it) too. No abort.
# Usage: no_x.sh PROGRAM
. "$(dirname "$0")/lib.sh" "$1"
start_sway
# A display number no X server listens on.
n=$(unused_display)

# case name | the session's variables
cases=(
  "WAYLAND_DISPLAY only|XDG_SESSION_TYPE= XDG_CURRENT_DESKTOP="
  "a Wayland session|XDG_SESSION_TYPE=wayland"
  "GNOME with a dead DISPLAY|XDG_CURRENT_DESKTOP=GNOME DISPLAY=:$n"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name vars <<<"$c"
  # shellcheck disable=SC2086 # the variables are a list of words
  start_session_program $vars
  wait_sway_window 'QIRAZO__3.45'
  kill -0 "$APP_PID" 2>/dev/null || fail "$name: the program ended: $(cat "$WORK/app.log")"
  grep -q 'could be initialized' "$WORK/app.log" && fail "$name: $(cat "$WORK/app.log")"
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  for _ in $(seq 50); do
    sway_windows | grep -q 'QIRAZO__3.45' || break
    sleep 0.1
  done
  echo "$name: a native window"
done
APP_PID=""
