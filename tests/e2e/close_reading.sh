#!/usr/bin/env bash
# A close asked for by the window manager during a reading ends the reading
# once the recording that is playing has been heard, and with it the program:
# the recordings after it never sound. Asked for with wmctrl (the desktop's
# close command) and with Alt+F4 (the manager's key for the close box).
. "$(dirname "$0")/lib.sh" "$1"
command -v wmctrl >/dev/null || missing_part "wmctrl is not installed"
start_display
start_wm
mkdir -p "$WORK/rec"
seconds=1.5
i=1
for name in a b g d h w; do
  make_level "$WORK/rec/$name.wav" $((i * 1000)) $seconds
  i=$((i + 1))
done
frames=$(python3 -c "print(int(48000 * $seconds))")

now() { date +%s.%N; }

for way in wmctrl alt+F4; do
  [ -n "$PULSE_PID" ] && start_capture # a sound of its own for each way
  start_program
  paste_and_read 'أبجدهو'
  # As soon as the second recording is heard.
  wait_levels 2 || fail "$way: the reading did not start: $(played_levels | tr '\n' ' ')"
  asked=$(now)
  case $way in
  wmctrl) wmctrl -i -c "$WIN" ;;
  alt+F4) xdotool key --window "$WIN" --clearmodifiers alt+F4 ;;
  esac
  for _ in $(seq 500); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.02; done
  ended=$(now)
  kill -0 "$APP_PID" 2>/dev/null && fail "$way: still running 10 s after the close"
  status=0
  wait "$APP_PID" || status=$?
  APP_PID=""
  [ "$status" = 0 ] || fail "$way: exit status $status"
  took=$(python3 -c "print(f'{$ended - $asked:.2f}')")
  # What is left of the second recording, and a margin for a loaded machine.
  python3 -c "import sys; sys.exit(0 if $took <= $seconds + 1.0 else 1)" ||
    fail "$way: the program ended ${took} s after the close"

  settle_capture
  heard=$(played_levels | tr '\n' ' ')
  got=$(played_levels | cut -d' ' -f1 | tr '\n' ' ')
  [ "$got" = "1000 2000 " ] || fail "$way: heard $heard"
  second=$(played_levels | sed -n 2p | cut -d' ' -f2)
  [ "$second" -ge $((frames - 256)) ] || fail "$way: the second recording was cut: $heard"
  echo "$way: ended ${took} s after the close; heard $heard"
done
