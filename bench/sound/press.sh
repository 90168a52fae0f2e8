#!/usr/bin/env bash
# What a press costs the program on a real sound server: from the click to the
# first sample in the sink, for a letter pressed as soon as the main window is
# mapped, for a later press, and for the first press after the output was let
# go; and the program's CPU use over 10 s before its first sound and over 10 s
# starting 10 s after its last. Played into a sound server of its own
# (PulseAudio, or PipeWire with its PulseAudio layer) whose null sink is
# recorded, with the end-to-end tests' helpers; the click's
# moment is where the recording was when the click was made, so the
# recorder's own delay counts alike for every press.
# Usage: bench/sound/press.sh [build-dir] [runs] [pulseaudio|pipewire]
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
runs="${2:-3}"
export SOUND_SERVER="${3:-pulseaudio}"
export PATH="/usr/bin:$PATH" # Debian's python3, with the modules the helpers use
. "$here/tests/e2e/lib.sh" "$build/src/app/qirazo"
start_display
mkdir -p "$WORK/rec"
make_level "$WORK/rec/a.wav" 1000 0.3

frames() { echo $(($(stat -c %s "$WORK/out.raw") / 4)); }
# press -> milliseconds from the click on أ to its first sample in the sink.
press() {
  local from
  # Away first: xdotool's --sync waits for the pointer to move, which it
  # does not when it is already on the button.
  xdotool mousemove 0 0
  from=$(frames)
  click_at 657 276
  for _ in $(seq 500); do
    [ "$(frames)" -gt $((from + 48000)) ] && break
    sleep 0.01
  done
  python3 - "$WORK/out.raw" "$from" <<'PY'
import array, sys
data = array.array("h")
with open(sys.argv[1], "rb") as f:
    data.frombytes(f.read())
start = int(sys.argv[2])
for i in range(2 * start, len(data), 2):
    if data[i] == 1000:
        print(f"{(i // 2 - start) / 48:.1f}")
        break
else:
    print("none")
PY
}
# cpu -> percent of one core the program used over the next 10 s.
cpu() {
  local a b
  a=$(awk '{print $14 + $15}' "/proc/$APP_PID/stat")
  sleep 10
  b=$(awk '{print $14 + $15}' "/proc/$APP_PID/stat")
  echo "scale=1; ($b - $a) * 100 / $(getconf CLK_TCK) / 10" | bc
}
stop_program() {
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
}

for run in $(seq "$runs"); do
  start_program
  first=$(press)
  sleep 1
  later=$(press)
  sleep 7 # the output is let go 5 s after the last sound
  released=$(press)
  sleep 10
  after=$(cpu)
  stop_program
  start_program
  sleep 2
  before=$(cpu)
  stop_program
  echo "run $run: click to sound: at map $first ms, later $later ms, after release $released ms;" \
    "CPU: before the first sound $before %, 10 s after the last $after %"
done
