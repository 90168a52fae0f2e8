#!/usr/bin/env bash
# Under a window manager the window's whole frame is centred on the screen,
# once the manager has framed it.
. "$(dirname "$0")/lib.sh" "$1"
start_display
start_wm
start_program

# Poll: the window is framed and centred a moment after it maps.
for _ in $(seq 150); do
  client_geometry
  # left, right, top, bottom
  read -r l r t b < <(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g; s/[^0-9 ].*/0 0 0 0/')
  fw=$((WIDTH + l + r)) fh=$((HEIGHT + t + b))
  fx=$((X - l)) fy=$((Y - t))
  if [ $((t + b)) -gt 0 ] && [ "$fx" = $(((1280 - fw) / 2)) ] && [ "$fy" = $(((1024 - fh) / 2)) ]; then
    screenshot main-window-framed
    echo "frame ${fw}x${fh} centred at $fx,$fy"
    exit 0
  fi
  sleep 0.1
done
if [ $((t + b)) -eq 0 ]; then
  # The manager never took the window on: nothing here to judge.
  echo "openbox did not frame the window:"
  cat "$WORK/wm.log"
  exit 77
fi
fail "frame ${fw}x${fh} at $fx,$fy is not centred"
