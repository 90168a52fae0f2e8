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

press() { xkeys "$@"; }
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
reset_clipboard() { printf none | xclip -selection clipboard; sleep 0.2; }
. "$(dirname "$0")/layout_checks.sh"
check_layout_keys
echo "PASS: $layouts (group $group)"
