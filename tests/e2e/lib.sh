# Shared by the end-to-end tests: a private X display, the real program in a
# working directory of test recordings, and the sound it played.
# Usage: . lib.sh PROGRAM   (then the functions below)
set -euo pipefail

PROGRAM="$1"
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }

WORK="$(mktemp -d)"
XVFB_PID=""
WM_PID=""
APP_PID=""
PULSE_PID=""
PULSE_GROUP=""
PAREC_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$PAREC_PID" ] && kill "$PAREC_PID" 2>/dev/null || true
  if [ -n "$PULSE_GROUP" ]; then
    kill -- "-$PULSE_PID" 2>/dev/null || true
  elif [ -n "$PULSE_PID" ]; then
    kill "$PULSE_PID" 2>/dev/null || true
  fi
  # The server writes into $WORK until it has ended.
  [ -n "$PULSE_PID" ] && wait "$PULSE_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# shellcheck source=../support/xserver.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xserver.sh"

# A tool or server the test needs is not there: skip, but fail under CI,
# where everything the tests need is installed.
missing_part() {
  echo "$1"
  [ "${CI:-}" = true ] && exit 1
  exit 77
}

# Starts openbox on the display and waits until it is ready. The manager
# announces itself on the root window before it is: wait until it also lists
# the frame extents among what it supports (the toolkit reads that list once,
# as it connects) and has published the work area.
start_wm() {
  command -v openbox >/dev/null || missing_part "openbox is not installed"
  openbox >"$WORK/wm.log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window &&
      xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS &&
      xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= "; then
      return 0
    fi
    sleep 0.1
  done
  cat "$WORK/wm.log"
  missing_part "openbox did not start"
}

# Writes a mono 16-bit 48 kHz wave file holding one constant level.
# make_level FILE LEVEL SECONDS
make_level() {
  python3 - "$1" "$2" "$3" <<'PY'
import struct, sys, wave
name, level, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
with wave.open(name, "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(48000)
    w.writeframes(struct.pack("<h", level) * int(48000 * seconds))
PY
}

# Starts a sound server of this test's own (a private runtime directory,
# $SOUND_RUNTIME or $WORK/runtime; a null sink at 48 kHz 16-bit stereo) and
# records its sink's monitor into $WORK/out.raw (start_capture). The server is
# PulseAudio, or with SOUND_SERVER=pipewire PipeWire with its PulseAudio layer.
start_sound_server() {
  command -v pactl >/dev/null && command -v parec >/dev/null ||
    missing_part "PulseAudio's clients (pactl, parec) are not installed"
  export XDG_RUNTIME_DIR="${SOUND_RUNTIME:-$WORK/runtime}"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
  local sink="sink_name=qirazo_test rate=48000 format=s16le channels=2"
  if [ "${SOUND_SERVER:-pulseaudio}" = pipewire ]; then
    for part in pipewire wireplumber pipewire-pulse dbus-run-session; do
      command -v "$part" >/dev/null || missing_part "PipeWire is not installed ($part)"
    done
    # The server, its session manager and its PulseAudio layer in a D-Bus
    # session and a process group of their own (cleanup ends the group).
    HOME="$XDG_RUNTIME_DIR" XDG_CONFIG_HOME="$XDG_RUNTIME_DIR/config" \
      XDG_STATE_HOME="$XDG_RUNTIME_DIR/state" DBUS_SESSION_BUS_ADDRESS= \
      setsid dbus-run-session -- sh -c \
      'pipewire & sleep 0.3; wireplumber & pipewire-pulse & wait' >"$WORK/pulse.log" 2>&1 &
    PULSE_GROUP=1
  else
    command -v pulseaudio >/dev/null || missing_part "PulseAudio is not installed"
    # As root (a CI container, a chroot) PulseAudio warns and runs all the same.
    HOME="$XDG_RUNTIME_DIR" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
      -L "module-null-sink norewinds=1 $sink" \
      -L "module-native-protocol-unix auth-anonymous=1" >"$WORK/pulse.log" 2>&1 &
  fi
  PULSE_PID=$!
  for _ in $(seq 200); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$PULSE_PID" 2>/dev/null || break
    sleep 0.05
  done
  pactl info >/dev/null 2>&1 || { echo "the sound server did not start"; cat "$WORK/pulse.log"; exit 1; }
  if [ -n "$PULSE_GROUP" ]; then
    # shellcheck disable=SC2086 # the module's arguments, one word each
    pactl load-module module-null-sink $sink >/dev/null
    pactl set-default-sink qirazo_test
    # The session manager may take a moment to agree.
    for _ in $(seq 100); do
      [ "$(pactl get-default-sink 2>/dev/null)" = qirazo_test ] && break
      sleep 0.05
    done
  fi
  start_capture
}

# Records the sink's monitor into a new $WORK/out.raw: everything the program
# plays, silence included. The sink does not rewind, so the recording holds
# what a sound card would play.
start_capture() {
  if [ -n "$PAREC_PID" ]; then
    kill "$PAREC_PID" 2>/dev/null || true
    wait "$PAREC_PID" 2>/dev/null || true
  fi
  rm -f "$WORK/out.raw"
  parec -d qirazo_test.monitor --raw --format=s16le --rate=48000 --channels=2 \
    --latency-msec=10 >"$WORK/out.raw" 2>/dev/null &
  PAREC_PID=$!
  for _ in $(seq 500); do
    [ -s "$WORK/out.raw" ] && return 0
    sleep 0.01
  done
  echo "the sink's monitor could not be recorded"
  exit 1
}

# Starts the program in $WORK/rec, playing into a sound server of the test's
# own whose output is recorded in $WORK/out.raw, and waits for its main
# window.
start_program() {
  mkdir -p "$WORK/rec"
  [ -n "$PULSE_PID" ] || start_sound_server
  (cd "$WORK/rec" && exec "$PROGRAM" >"$WORK/app.log" 2>&1) &
  APP_PID=$!
  wait_main_window 100 || { echo "main window did not appear"; cat "$WORK/app.log"; exit 1; }
  client_geometry
}

# Sets WIN to the main window once it is viewable, looking TRIES times, a
# tenth of a second apart; fails (status 1) if it never is.
wait_main_window() {
  wait_window '^QIRAZO  3\.45$' "$1"
}

# Sets WIN to a window whose name matches PATTERN once it is viewable,
# looking TRIES times (150 unless given), a tenth of a second apart; fails
# (status 1) if it never is, with WIN empty if none appeared at all.
# wait_window PATTERN [TRIES]
wait_window() {
  WIN=""
  for _ in $(seq "${2:-150}"); do
    WIN=$(xdotool search --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$WIN" ] && xwininfo -id "$WIN" 2>/dev/null | grep -q IsViewable && return 0
    sleep 0.1
  done
  return 1
}

# Sets X, Y, WIDTH and HEIGHT to the main window's client area on the screen.
client_geometry() {
  local info
  info=$(xwininfo -id "$WIN")
  X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  WIDTH=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  HEIGHT=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

# Clicks at a point of the main window's client area.
click_at() {
  xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
}

# Prints the distinct constant levels found in the played sound, in order,
# one per line with the number of sample frames each lasted. A level heard
# again after nothing but silence is the same recording, broken by a dropout
# of a loaded server (the real-server tests count those): its frames are
# added up, so what is checked here is what was played, and all of it.
played_levels() {
  python3 - "$WORK/out.raw" <<'PY'
import array, sys
data = array.array("h")
with open(sys.argv[1], "rb") as f:
    data.frombytes(f.read())
runs = []
for i in range(0, len(data) - 1, 2):
    v = data[i]
    if runs and runs[-1][0] == v:
        runs[-1][1] += 1
    elif v != 0 and len(runs) >= 2 and runs[-1][0] == 0 and runs[-2][0] == v:
        runs.pop()
        runs[-1][1] += 1
    else:
        runs.append([v, 1])
for v, n in runs:
    if v != 0 and n > 2400:  # longer than 50 ms: a recording, not a chime
        print(v, n)
PY
}

# Waits until the recording has grown by 400 ms more (the sink plays on in
# real time, silence included), so that all the program has played is in it,
# also when a loaded server is late with the end of a sound.
settle_capture() {
  local from
  from=$(stat -c %s "$WORK/out.raw")
  for _ in $(seq 500); do
    [ "$(stat -c %s "$WORK/out.raw")" -ge $((from + 48000 * 4 * 400 / 1000)) ] && return 0
    sleep 0.01
  done
}

# Waits (at most a minute) until N recordings have been heard, as counted by
# COUNT (a command printing a number; by default the levels played_levels
# prints).
count_levels() { played_levels | wc -l; }
wait_levels() {
  local count=${2:-count_levels}
  for _ in $(seq 600); do
    [ "$("$count" 2>/dev/null)" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Pastes TEXT (printf escapes allowed) into the text area and presses the
# read button.
paste_and_read() {
  printf '%b' "$1" | xclip -selection clipboard
  click_at 300 80 # into the text area
  xdotool key --clearmodifiers ctrl+v
  sleep 0.3
  click_at 613 188 # the read button
}

# The text of the text area, read back through the clipboard.
text_area_text() {
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard
}

# Opens the about window from the keyboard (Alt, two menus to the left, open,
# choose) and sets ABOUT to its window and ABOUT_X, ABOUT_Y to its place.
# With PAUSE, waits that many seconds on the open drop-down before choosing
# (so that the menu's own sound is heard before the command's).
# open_about [PAUSE]
open_about() {
  xdotool key --delay 60 alt
  sleep 0.3
  xdotool key --delay 60 Left Left Down
  sleep "${1:-0.06}"
  xdotool key Return
  ABOUT=$(timeout 30 xdotool search --sync --onlyvisible --name '^about qirazo$' | head -n 1) ||
    fail "the about window did not open"
  sleep 0.5
  local info
  info=$(xwininfo -id "$ABOUT")
  ABOUT_X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  ABOUT_Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
}

# Saves a screenshot where the build keeps them, for a person to look at.
screenshot() {
  mkdir -p "${SCREENSHOTS:-$WORK}"
  import -window root "${SCREENSHOTS:-$WORK}/$1.png"
}

fail() {
  echo "FAIL: $*"
  exit 1
}
