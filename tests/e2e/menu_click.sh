#!/usr/bin/env bash
# A click made while a drop-down is open closes it and then takes effect
# where it was made, once: a letter button enters its letter and is heard
# once, the read button reads, a click in the text area moves the caret, and
# one on the title bar or the desktop does nothing in the program. Also: Alt
# with a letter that opens no menu types nothing, and a right-click on an
# enabled item neither closes the menu nor runs the item.
# Usage: menu_click.sh PROGRAM [wm]   (wm: under openbox)
. "$(dirname "$0")/lib.sh" "$1"
start_display
[ "${2:-}" = wm ] && start_wm
mkdir -p "$WORK/rec"
make_level "$WORK/rec/a.wav" 1000 0.2
make_level "$WORK/rec/b.wav" 2000 0.2
start_program
command -v xclip >/dev/null || missing_part "xclip is not installed"
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || missing_part "python3-xlib is not installed"
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus --sync "$WIN"
sleep 0.5

# The open drop-down is the program's only override-redirect window.
menu_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    xwininfo -id "$w" | grep -q 'Override Redirect State: yes' && { echo "$w"; return 0; }
  done
  return 1
}
open_file_menu() {
  click_at $((WIDTH - 20)) 12
  for _ in $(seq 50); do menu_window >/dev/null && return 0; sleep 0.1; done
  fail "FILE did not open ($1)"
}
expect_closed() {
  sleep 0.5
  menu_window >/dev/null && fail "the drop-down stayed open ($1)"
  return 0
}
# Press and release with nothing in between, faster than any hand.
quick_click() {
  /usr/bin/python3 - "$1" "$2" <<'PY'
import sys
from Xlib import X, display
from Xlib.ext import xtest
d = display.Display()
d.screen().root.warp_pointer(int(sys.argv[1]), int(sys.argv[2]))
d.sync()
xtest.fake_input(d, X.ButtonPress, 1)
xtest.fake_input(d, X.ButtonRelease, 1)
d.sync()
PY
}
# The levels heard, one per recording: every recording here lasts 0.2 s
# (9600 frames), and the same recording played twice in a row reads as one
# run of its level (played_levels joins runs broken only by silence).
heard() {
  played_levels | while read -r level frames; do
    for _ in $(seq $(((frames + 4800) / 9600))); do printf '%s ' "$level"; done
  done
}
count_heard() { heard | wc -w; }
expect_text() {
  local got
  got=$(text_area_text)
  [ "$got" = "$1" ] || fail "text area holds '$got', not '$1' ($2)"
}

# A letter button: entered and heard once.
open_file_menu "before ب"
click_at 585 276
expect_closed "click on ب"
wait_levels 1 count_heard || fail "ب was not heard"
sleep 0.5
[ "$(heard)" = "2000 " ] || fail "heard $(heard) after one click on ب"
expect_text "ب" "one click on ب"

# The same, clicked faster than a hand can.
open_file_menu "before a quick ب"
quick_click $((X + 585)) $((Y + 276))
expect_closed "quick click on ب"
wait_levels 2 count_heard || fail "the quick click on ب was not heard"
expect_text "بب" "quick click on ب"

# The read button: a reading of the text (select all, two recordings).
open_file_menu "before the read button"
click_at 613 188
expect_closed "click on the read button"
wait_levels 4 count_heard || fail "no reading: heard $(heard)"
sleep 0.5
[ "$(heard)" = "2000 2000 2000 2000 " ] || fail "heard $(heard) after the reading"

# The text area: the caret moves to the start of the line (its right end),
# where Delete takes the first letter.
click_at 657 276 # أ at the end: أ is the letter the click must keep
expect_text "ببأ" "after أ"
open_file_menu "before the text area"
click_at 724 48
expect_closed "click in the text area"
xdotool key --clearmodifiers Delete
sleep 0.3
expect_text "بأ" "Delete after the click at the line's start"

# The desktop, and under a window manager the title bar: nothing.
before=$(heard)
open_file_menu "before the desktop"
xdotool mousemove --sync 3 3 click 1
expect_closed "click on the desktop"
if [ "${2:-}" = wm ]; then
  read -r _ _ top _ < <(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  open_file_menu "before the title bar"
  xdotool mousemove --sync $((X + WIDTH / 2)) $((Y - top / 2)) click 1
  expect_closed "click on the title bar"
fi
sleep 0.5
[ "$(heard)" = "$before" ] || fail "a click outside the program played $(heard)"
expect_text "بأ" "clicks outside the program"

# Alt+A in the text area types nothing.
xdotool key --clearmodifiers alt+a
sleep 0.3
expect_text "بأ" "Alt+A"

# A right-click on an enabled item (About in the third menu) leaves the menu
# open and runs nothing; Esc then closes it.
xdotool key --delay 60 alt
sleep 0.3
xdotool key --delay 60 Left Left Down
sleep 0.5
menu=$(menu_window) || fail "the third menu did not open"
xdotool mousemove --sync --window "$menu" 20 10 click 3
sleep 0.5
menu_window >/dev/null || fail "a right-click on About closed the menu"
xdotool search --onlyvisible --name '^about qirazo$' >/dev/null &&
  fail "a right-click on About opened the about window"
xdotool key Escape Escape
echo "PASS: heard $(heard)"
