#!/usr/bin/env bash
# The shortcut keys and the menu keys under one keyboard layout, on a real X
# server with the layout set by setxkbmap and keys pressed as hardware
# keycodes, so each key is the key a user presses, whatever it types.
# Usage: layouts.sh PROGRAM LAYOUTS GROUP TYPED [LETTER=KEY...]
#   LAYOUTS  what setxkbmap -layout takes: ara, us,ara, fr
#   GROUP    the layout group to switch to (0 = the first), with Caps Lock
#   TYPED    what the keys q, w, e type under that layout
#   LETTER=KEY  where a Latin letter lies when not at its US place (fr: a=q)
. "$(dirname "$0")/../lib.sh" "$1"
export LC_ALL=C.UTF-8 # the letters are counted as characters
layouts="$2" group="$3" typed="$4"
shift 4
xkeys() { /usr/bin/python3 "$(dirname "$0")/xkeys.py" "$@"; sleep 0.2; }
need() {
  command -v "$1" >/dev/null && return 0
  [ "${CI:-}" = true ] && fail "$1 is not installed"
  echo "SKIP: $1 is not installed"
  exit 77
}
need setxkbmap
need xclip
/usr/bin/python3 -c 'import Xlib.ext.xtest' 2>/dev/null || {
  [ "${CI:-}" = true ] && fail "python3-xlib is not installed"
  echo "SKIP: python3-xlib is not installed"; exit 77
}

# The key that types a Latin letter under this layout, named by its US place.
declare -A place=()
for pair in "$@"; do place[${pair%%=*}]=${pair#*=}; done
key() { echo "${place[$1]:-$1}"; }

start_display
setxkbmap -layout "$layouts" -option grp:caps_toggle || fail "setxkbmap -layout $layouts"
start_program
xdotool windowfocus --sync "$WIN"
for _ in $(seq "$group"); do xkeys capslock; done
echo "layout $layouts, group $group: $(setxkbmap -query | grep layout)"

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
set_clipboard() { printf %s "$1" | xclip -selection clipboard; sleep 0.2; }
is_running() { kill -0 "$APP_PID" 2>/dev/null; }

# The layout is in force: the three keys type its letters.
xkeys q w e
# Ctrl+A, Ctrl+C: the whole text on the clipboard.
set_clipboard none
xkeys "ctrl+$(key a)" "ctrl+$(key c)"
[ "$(clipboard)" = "$typed" ] || fail "Ctrl+A, Ctrl+C copied '$(clipboard)', not '$typed'"

# Delete with the selection removes it: one more key leaves only its letter.
xkeys delete q
set_clipboard none
xkeys "ctrl+$(key a)" "ctrl+$(key c)"
[ "$(clipboard)" = "${typed:0:1}" ] || fail "Delete left '$(clipboard)'"

# Ctrl+X cuts, Ctrl+V puts it back, Ctrl+Z takes the paste back.
xkeys "ctrl+$(key x)"
[ "$(clipboard)" = "${typed:0:1}" ] || fail "Ctrl+X cut '$(clipboard)'"
xkeys "ctrl+$(key v)" "ctrl+$(key v)" "ctrl+$(key z)"
set_clipboard none
xkeys "ctrl+$(key a)" "ctrl+$(key c)"
[ "$(clipboard)" = "${typed:0:1}" ] || fail "Ctrl+V, Ctrl+V, Ctrl+Z left '$(clipboard)'"

# Alt+E, then the A key: Select All from the menu (Copy needs a selection).
xkeys end w e
set_clipboard none
xkeys "alt+$(key e)" "$(key a)" "ctrl+$(key c)"
[ "$(clipboard)" = "$typed" ] || fail "Alt+E, A selected '$(clipboard)'"

# Alt alone, the arrows, Enter: EDITION is left of FILE; Select All is its
# fourth item. Esc leaves the menus, so the next key types again.
xkeys end # drops the selection
set_clipboard none
xkeys alt left down down down down return "ctrl+$(key c)"
[ "$(clipboard)" = "$typed" ] || fail "Alt, Left, Down, Enter on Select All selected '$(clipboard)'"
xkeys end alt escape q
set_clipboard none
xkeys "ctrl+$(key a)" "ctrl+$(key c)"
[ "$(clipboard)" = "$typed${typed:0:1}" ] || fail "after Alt, Esc the text is '$(clipboard)'"

# Alt+F, then the E key: the program ends.
xkeys "alt+$(key f)" "$(key e)"
for _ in $(seq 50); do is_running || break; sleep 0.1; done
is_running && fail "Alt+F, E did not end the program"
wait "$APP_PID" || fail "the program exited with $?: $(cat "$WORK/app.log")"
APP_PID=""
echo "PASS: $layouts (group $group)"
