#!/usr/bin/env bash
# What the recorder keeps is what the program plays. The recorder's test
# records أ through the recorder's window into the user's data folder (and
# leaves it there); then the installed launcher starts the program, which
# must play the user's a.wav for أ and the shipped b.wav for ب. Once the
# user's file is gone, the next start plays the shipped a.wav for أ again.
# Usage: voice_plays.sh CMAKE BUILD-DIR RECORDER-TEST
set -euo pipefail
CMAKE=$1 BUILD=$2 RECORDER_TEST=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../install/common.sh
. "$here/../install/common.sh"
# shellcheck source=SCRIPTDIR/../e2e/lib.sh
. "$here/../e2e/lib.sh" "(installed below)"
command -v xdotool >/dev/null || missing_part "xdotool is not installed"

prefix="$WORK/prefix"
install_to "$CMAKE" "$BUILD" "$prefix"
PROGRAM="$prefix/bin/qirazo"
shipped="$prefix/share/qirazo/recordings"
# The user's folders, inside the test's own.
export XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache"
own="$XDG_DATA_HOME/qirazo/recordings"

# The recorder's test runs a sound server of its own, with an input.
QT_QPA_PLATFORM=offscreen QIRAZO_TEST_RECORDINGS="$own" \
  "$RECORDER_TEST" --gtest_filter=Servers/RecorderOnEachServer.RecordsLetter/PulseAudio \
  >"$WORK/recorder.log" 2>&1 ||
  { cat "$WORK/recorder.log"; fail "the recorder did not keep a.wav"; }
[ -f "$own/a.wav" ] || fail "no a.wav in $own: $(cat "$WORK/recorder.log")"
cmp -s "$own/a.wav" "$shipped/a.wav" && fail "the user's a.wav is the shipped one"

# hear X Y WAV WHAT: a click on the letter at X,Y plays WAV.
hear() {
  start_capture
  click_at "$1" "$2"
  local found rc=0
  found=$(wait_recording "$3" "$WORK/out.raw") || rc=$?
  if [ $rc -ne 0 ]; then
    screenshot "voice-not-played"
    fail "$4 was not played: ${found:-too little sound}; log: $(cat "$WORK/app.log")"
  fi
  echo "heard $4 ($(cut -d' ' -f2 <<<"$found") frames)"
}
stop_program() {
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
}

start_display
start_program
hear 657 276 "$own/a.wav" "the user's a.wav for أ"
hear 585 276 "$shipped/b.wav" "the shipped b.wav for ب"
stop_program

rm "$own/a.wav"
start_program
hear 657 276 "$shipped/a.wav" "the shipped a.wav for أ once the user's is gone"
