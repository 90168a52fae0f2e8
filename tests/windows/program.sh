#!/usr/bin/env bash
# The Windows program under Wine, on a display with a window manager and with
# its sound recorded from a PulseAudio null sink: the main window with its
# title, centred; Tab then Space enters أ and its recording is heard whole; a
# pasted text is read aloud in order without gaps; Ctrl+A, Ctrl+C put the
# text on the clipboard; the about window opens without a task-bar entry of
# its own and closes, to the sound scheme's menu sounds; a missing recording
# plays the default sound; a close asked for during a reading ends it, and
# the program, after the recording that plays.
# Usage: program.sh FOLDER   (the program's folder, as the installer lays it out)
here="$(dirname "$0")"
. "$here/../e2e/lib.sh" ""
. "$here/wine.sh"
trap 'end_wine; cleanup' EXIT
folder=$(realpath "$1")
[ -f "$folder/qirazo.exe" ] || fail "no qirazo.exe in $folder"

start_display
start_wm
start_sound_server
new_prefix
# The sound scheme's menu sounds, as the Control Panel sets them.
make_level "$WORK/popup.wav" 5000 0.3
make_level "$WORK/command.wav" 6000 0.3
for event in MenuPopup:popup MenuCommand:command; do
  wine reg add "HKCU\\AppEvents\\Schemes\\Apps\\.Default\\${event%%:*}\\.Current" /ve \
    /d "$(winepath -w "$WORK/${event#*:}.wav")" /f >/dev/null 2>&1 || fail "the sound scheme could not be set"
done
printf '#!/bin/sh\nexec wine "%s"\n' "$folder/qirazo.exe" >"$WORK/qirazo"
chmod +x "$WORK/qirazo"
PROGRAM="$WORK/qirazo"

mkdir -p "$WORK/rec"
make_level "$WORK/rec/a.wav" 1000 0.6
make_level "$WORK/rec/b.wav" 2000 0.4
make_level "$WORK/rec/g.wav" 3000 0.4
make_level "$WORK/rec/d.wav" 4000 0.4
# ه has no recording here (h.wav): it plays the default sound.
(cd "$WORK/rec" && exec "$PROGRAM" >"$WORK/app.log" 2>&1) &
APP_PID=$!
# The first start in a new prefix makes Wine's registry keys for the program.
wait_main_window 600 || { cat "$WORK/app.log"; fail "the main window did not appear"; }
client_geometry
sleep 1
screenshot windows_main

# Centred: the window and its frame, on the 1280 x 1024 screen. The program
# sees the frame Windows would draw, which Wine takes from its own metrics,
# not the window manager's: a few pixels apart in height.
read -r left right top bottom < <(xprop -id "$WIN" _NET_FRAME_EXTENTS |
  sed -n 's/.*= //p' | tr -d ',')
[ -n "$left" ] || fail "the window manager gave the window no frame"
dx=$(((X - left + (WIDTH + left + right) / 2) - 640))
dy=$(((Y - top + (HEIGHT + top + bottom) / 2) - 512))
[ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] ||
  fail "the window is ${dx}, ${dy} pixels off the screen's centre"

# The keyboard focus starts in the text area; Tab takes it to أ.
xdotool key --delay 100 Tab space
wait_levels 1 || fail "أ was not heard"
settle_capture
read -r level frames < <(played_levels | head -n 1)
[ "$level" = 1000 ] || fail "heard level $level for أ"
[ "$frames" -ge $((48000 * 6 / 10 - 480)) ] || fail "أ was heard for $frames frames of 28800"

# A pasted text, read: the recordings in order, one after another.
start_capture
paste_and_read 'بجد'
wait_levels 4 || fail "the reading was not heard whole: $(played_levels | tr '\n' ' ')"
settle_capture
got=$(played_levels | cut -d' ' -f1 | tr '\n' ' ')
[ "$got" = "1000 2000 3000 4000 " ] || fail "the reading played $got"
gaps=$(/usr/bin/python3 - "$WORK/out.raw" <<'PY'
import array, statistics, sys
data = array.array("h")
with open(sys.argv[1], "rb") as f:
    data.frombytes(f.read())
left = data[0::2]
# The silence between the end of one level and the start of the next.
gaps, last, silent = [], None, 0
for v in left:
    if v == 0:
        silent += 1
        continue
    if last is not None and v != last:
        gaps.append(silent / 48.0)
    last, silent = v, 0
print(" ".join(f"{g:.1f}" for g in gaps), "median", f"{statistics.median(gaps):.1f}")
PY
)
median=${gaps##* }
echo "gaps between the recordings of the reading (ms): $gaps"
/usr/bin/python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) <= 12 else 1)" "$median" ||
  fail "the median gap is $median ms"

# Wine hands its clipboard to X when asked for it, a moment after the copy.
click_at 300 80
xdotool key --clearmodifiers ctrl+a ctrl+c
for _ in $(seq 30); do
  sleep 0.1
  text=$(xclip -o -selection clipboard 2>/dev/null) || true
  [ "$text" = "أبجد" ] && break
done
[ "$text" = "أبجد" ] || fail "Ctrl+A, Ctrl+C put '$text' on the clipboard"

# The about window from the keyboard, with a pause on the open drop-down so
# that its sound is heard before the command's replaces it.
start_capture
open_about 0.6
settle_capture
sounds=$(played_levels | cut -d' ' -f1 | tr '\n' ' ')
[ "$sounds" = "5000 6000 " ] || fail "the menus played '$sounds', not the scheme's popup and command sounds"
xprop -id "$ABOUT" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
  fail "the about window has a task-bar entry of its own"
screenshot windows_about
xdotool key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^about qirazo$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^about qirazo$' >/dev/null 2>&1 &&
  fail "OK did not close the about window"

# ه: no recording, the default sound (a short chime, no constant level).
start_capture
sleep 0.5
click_at 369 276
sleep 1.5
heard=$(/usr/bin/python3 - "$WORK/out.raw" <<'PY'
import array, sys
data = array.array("h")
with open(sys.argv[1], "rb") as f:
    data.frombytes(f.read())
print(sum(1 for v in data[0::2] if v != 0))
PY
)
[ "$heard" -ge 4800 ] || fail "the default sound was not heard for a missing recording ($heard frames)"
[ "$(played_levels | wc -l)" -eq 0 ] || fail "a recording played for a missing one"
# Closed by the window manager during a reading of longer recordings: the
# one playing is heard to its end, the rest never, and the program ends.
make_level "$WORK/rec/b.wav" 2000 1.5
make_level "$WORK/rec/g.wav" 3000 1.5
make_level "$WORK/rec/d.wav" 4000 1.5
start_capture
click_at 613 188
wait_levels 2 || fail "the reading did not start: $(played_levels | tr '\n' ' ')"
wmctrl -i -c "$WIN"
for _ in $(seq 100); do
  xdotool search --name '^QIRAZO  3\.45$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --name '^QIRAZO  3\.45$' >/dev/null 2>&1 && fail "the window is still there 10 s after the close"
settle_capture
heard=$(played_levels | tr '\n' ' ')
[ "$(played_levels | cut -d' ' -f1 | tr '\n' ' ')" = "1000 2000 " ] ||
  fail "a close during the reading let it play $heard"
[ "$(played_levels | sed -n 2p | cut -d' ' -f2)" -ge $((72000 - 480)) ] ||
  fail "the recording playing at the close was cut: $heard"
echo "window centred, أ heard whole, reading in order (median gap $median ms), clipboard" \
  "'$text', about window and menu sounds, default sound, close during a reading"
