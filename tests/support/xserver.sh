# X servers for the shell tests, sourced by tests/e2e/lib.sh (which sets WORK,
# where the server's log goes, and kills XVFB_PID on exit) and by the tests
# that need a display number no server answers at.

# Starts Xvfb on a free display (of $SCREEN pixels, 1280x1024 unless set)
# and exports DISPLAY. Displays are tried from
# a number that differs between processes, so tests running side by side
# (and other programs' servers) do not collide. -noreset: by default the
# server resets whenever its last client leaves (each xdpyinfo or xprop
# here), and a client connecting during the reset is refused.
start_display() {
  local n
  for n in $(seq $((100 + $$ % 400)) 600); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "${SCREEN:-1280x1024}x24" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
      kill -0 "$XVFB_PID" 2>/dev/null || break
      # The server answering must be ours: two tests may have tried the
      # same number at once, and the lock file names the one that won.
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        [ "$(tr -d ' ' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB_PID" ] || break
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.05
    done
    kill "$XVFB_PID" 2>/dev/null || true
  done
  echo "Xvfb did not start"
  cat "$WORK/xvfb.log"
  exit 1
}

# Prints a display number no X server listens on, for a test of what the
# program does with a DISPLAY that answers nothing.
unused_display() {
  local n=139
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo "$n"
}
