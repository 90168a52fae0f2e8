# The program's shortcut and menu keys under the keyboard layout in force,
# whatever brings the keys (an X server, a Wayland compositor). The test
# sources this once the program's main window has the keyboard, and gives:
#   press STROKE...    presses keys named by their US place (ctrl+c, alt),
#                      and waits until the program has had them
#   clipboard          prints the text on the clipboard
#   reset_clipboard    takes the text off the clipboard (or puts another on)
#   key LETTER         the key that types a Latin letter under this layout
#   typed              what the keys q, w, e type under this layout
# check_layout_keys ends the program (Alt+F, E) and waits for APP_PID.
check_layout_keys() {
  local copied
  copy_all() {
    reset_clipboard
    press "ctrl+$(key a)" "ctrl+$(key c)"
    copied=$(clipboard)
  }
  # The layout is in force: the three keys type its letters.
  press q w e
  # Ctrl+A, Ctrl+C: the whole text on the clipboard.
  copy_all
  [ "$copied" = "$typed" ] || fail "Ctrl+A, Ctrl+C copied '$copied', not '$typed'"

  # Delete with the selection removes it: one more key leaves only its letter.
  press delete q
  copy_all
  [ "$copied" = "${typed:0:1}" ] || fail "Delete left '$copied'"

  # Ctrl+X cuts, Ctrl+V puts it back, Ctrl+Z takes the paste back.
  reset_clipboard
  press "ctrl+$(key x)"
  [ "$(clipboard)" = "${typed:0:1}" ] || fail "Ctrl+X cut '$(clipboard)'"
  press "ctrl+$(key v)" "ctrl+$(key v)" "ctrl+$(key z)"
  copy_all
  [ "$copied" = "${typed:0:1}" ] || fail "Ctrl+V, Ctrl+V, Ctrl+Z left '$copied'"

  # Alt+E, then the A key: Select All from the menu (Copy needs a selection).
  press end w e
  reset_clipboard
  press "alt+$(key e)" "$(key a)" "ctrl+$(key c)"
  [ "$(clipboard)" = "$typed" ] || fail "Alt+E, A selected '$(clipboard)'"

  # Alt alone, the arrows, Enter: EDITION is left of FILE; Select All is its
  # fourth item. Esc leaves the menus, so the next key types again.
  press end # drops the selection
  reset_clipboard
  press alt left down down down down return "ctrl+$(key c)"
  [ "$(clipboard)" = "$typed" ] || fail "Alt, Left, Down, Enter on Select All selected '$(clipboard)'"
  press end alt escape q
  copy_all
  [ "$copied" = "$typed${typed:0:1}" ] || fail "after Alt, Esc the text is '$copied'"

  # Alt+F, then the E key: the program ends.
  press "alt+$(key f)" "$(key e)"
  for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$APP_PID" 2>/dev/null && fail "Alt+F, E did not end the program"
  wait "$APP_PID" || fail "the program exited with $?: $(cat "$WORK/app.log")"
  APP_PID=""
}
