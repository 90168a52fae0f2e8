#!/usr/bin/env bash
# The about window asks for no task-bar entry of its own and stays an
# ordinary window: no owner, not kept above. Under a window manager the task
# bar's list (the managed windows not skipping it) holds the main window only,
# a click on the main window brings it above the about window, and a second
# opening asks again.
# Usage: about_window.sh PROGRAM [wm]   (wm: under openbox)
. "$(dirname "$0")/lib.sh" "$1"
start_display
[ "${2:-}" = wm ] && start_wm
start_program
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus --sync "$WIN"
sleep 0.3

check_about() {
  local props
  props=$(xprop -id "$ABOUT" _NET_WM_STATE WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE)
  echo "$props"
  grep -q '_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" ||
    fail "$1: the about window asks for a task-bar entry"
  grep -q 'WM_TRANSIENT_FOR:  not found' <<<"$props" || fail "$1: the about window has an owner"
  grep -q '_NET_WM_STATE_ABOVE\|_NET_WM_STATE_STAYS_ON_TOP' <<<"$props" &&
    fail "$1: the about window is kept above"
  grep -q '_NET_WM_WINDOW_TYPE_NORMAL' <<<"$props" || fail "$1: the about window is no ordinary window"
  [ "${2:-}" = wm ] || return 0
  # What a task bar shows: the managed windows that do not skip it.
  local listed=0 w
  for w in $(xprop -root _NET_CLIENT_LIST | sed 's/.*#//; s/,//g'); do
    xprop -id "$w" _NET_WM_STATE | grep -q SKIP_TASKBAR || listed=$((listed + 1))
  done
  [ "$listed" = 1 ] || fail "$1: the task bar lists $listed windows of the program"
}
# The window ids of the stacking order, bottom first, in decimal.
stacking() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,//g'); do
    printf '%d\n' "$w"
  done
}

open_about
check_about "first opening" "${2:-}"
if [ "${2:-}" = wm ]; then
  [ "$(stacking | tail -n 1)" = "$ABOUT" ] || fail "the about window opened below the main window"
  # The text area, at a place the about window does not cover.
  click_at 300 40
  sleep 0.5
  [ "$(stacking | tail -n 1)" = "$WIN" ] ||
    fail "a click on the main window left it below the about window: $(stacking | tr '\n' ' ')"
  xdotool windowactivate --sync "$ABOUT"
  sleep 0.3
fi

# OK hides it; a second opening asks again (a window manager forgets the
# state of a withdrawn window).
xdotool mousemove --sync $((ABOUT_X + 336 + 48)) $((ABOUT_Y + 248 + 16)) click 1
sleep 0.5
xdotool search --onlyvisible --name '^about qirazo$' >/dev/null && fail "OK did not hide the about window"
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus --sync "$WIN"
open_about
check_about "second opening" "${2:-}"
screenshot "about-window${2:+-$2}"
echo PASS
