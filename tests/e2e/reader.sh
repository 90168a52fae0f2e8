#!/usr/bin/env bash
# Pasted text read aloud: each letter's recording in text order, nothing for
# the rest.
. "$(dirname "$0")/lib.sh" "$1"
start_display
mkdir -p "$WORK/rec"
make_level "$WORK/rec/b.wav" 2000 0.2
make_level "$WORK/rec/d.wav" 4000 0.2
make_level "$WORK/rec/r.wav" 5000 0.2
make_level "$WORK/rec/a.wav" 1000 0.2
start_program

paste_and_read 'باب 12\nدار ok'
sleep 0.2
click_at 657 276 # أ, while the reading goes on: it waits for the end
wait_levels 4 || fail "heard: $(played_levels | tr '\n' ' ')"
settle_capture
# The two ب of باب both play whole: one level twice as long (whether a
# loaded server left a gap between them is the real-server tests' question).
got=$(played_levels | tr '\n' ' ')
[ "$got" = "2000 19200 4000 9600 5000 9600 1000 9600 " ] || fail "read: $got"
screenshot after-reading
echo "read $got"
