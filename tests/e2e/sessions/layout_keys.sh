#!/usr/bin/env bash
# The shortcut and menu keys under a keyboard layout of the compositor's, the
# program running natively in it: the same checks as on an X server
# (../keyboard/layout_checks.sh), with the clipboard read through the
# compositor's data-control protocol (wl-paste). The keys are hardware keys
# of that layout:
# - KWin: the layout is KWin's own setting (kxkbrc, as Plasma's keyboard
#   settings write it), the keys are key codes through KWin's fake input,
#   so they pass through KWin's layout as a real keyboard's do.
# - sway: its headless output has no keyboard; a virtual keyboard brings the
#   keymap of the layout and sends key codes and the modifier and group
#   state with them, as a real keyboard of that layout does.
# The group is switched with Caps Lock (grp:caps_toggle), as on X.
# Usage: layout_keys.sh PROGRAM kwin|sway LAYOUTS GROUP TYPED
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8 # the letters are counted as characters
compositor=$2 layouts=$3 group=$4 typed=$5
need wl-paste wl-copy
key() { echo "$1"; } # an Arabic layout has no Latin letter off its US place

case $compositor in
kwin)
  make_runtime
  install -d "$RUNTIME/config"
  printf '[Layout]\nUse=true\nLayoutList=%s\nOptions=grp:caps_toggle\nResetOldOptions=true\n' \
    "$layouts" >"$RUNTIME/config/kxkbrc"
  [ "$(id -u)" -ne 0 ] || chown -R "$SESSION_USER" "$RUNTIME/config"
  start_kwin
  start_session_program
  wait_kwin_window 'QIRAZO_3.45'
  press_now() {
    local -a actions=()
    for stroke in "$@"; do actions+=("stroke:$stroke"); done
    as_user /usr/bin/python3 "$here/kwin_fake_input.py" "$WAYLAND_SOCKET" "${actions[@]}" ||
      fail "no keys through KWin's fake input"
  }
  ;;
sway)
  start_sway
  start_session_program
  wait_sway_window 'QIRAZO__3.45'
  # Not exec'd: the session's end finds the keyboard as the child of its shell.
  coproc KEYBOARD {
    env WAYLAND_DISPLAY="$WAYLAND_SOCKET" XDG_RUNTIME_DIR="$WORK/app-runtime" \
      /usr/bin/python3 "$here/virtual_keyboard.py" "$WAYLAND_SOCKET" "$layouts" grp:caps_toggle \
      2>"$WORK/keyboard.log"
  }
  SESSION_PIDS+=("$KEYBOARD_PID")
  press_now() {
    local reply=""
    echo "$*" >&"${KEYBOARD[1]}"
    read -r -t 30 reply <&"${KEYBOARD[0]}" || true
    [ "$reply" = "done" ] || fail "the virtual keyboard took no keys: $(cat "$WORK/keyboard.log")"
  }
  # The keyboard is new: the program takes its keymap first.
  press_now wait:0.7
  ;;
*) fail "unknown compositor $compositor" ;;
esac
press() { press_now "$@" && sleep 0.2; }
for _ in $(seq "$group"); do press capslock; done

wayland() { WAYLAND_DISPLAY="$WAYLAND_SOCKET" XDG_RUNTIME_DIR="$WORK/app-runtime" timeout 5 "$@"; }
clipboard() { wayland wl-paste --no-newline 2>/dev/null || true; }
reset_clipboard() { wayland wl-copy --clear; }
. "$here/../keyboard/layout_checks.sh"
check_layout_keys
echo "PASS: $compositor, layout $layouts (group $group)"
