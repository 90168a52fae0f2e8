# The Windows program under Wine, for the tests of tests/windows: sourced
# after tests/e2e/lib.sh, whose display, window manager, sound server and
# recorder they share. The program's own sound reaches the test's PulseAudio
# server through Wine's PulseAudio driver.
# Usage: . wine.sh   (then the functions below)

for part in wine wineserver; do
  command -v "$part" >/dev/null || missing_part "Wine is not installed ($part)"
done
export WINEDEBUG=-all
# No prompts to fetch Wine's .NET and HTML engines, which the program does
# not use.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Makes a fresh Wine prefix in $WORK/prefix (or DIR) and waits until it is
# ready. Wine draws with the fonts the machine has unless its own are in the
# prefix, so they are linked in: the program's window font is then Wine's,
# as it would be Windows' on Windows.
# new_prefix [DIR]
new_prefix() {
  export WINEPREFIX="${1:-$WORK/prefix}"
  export WINEARCH=win64
  wineboot -i >"$WORK/wineboot.log" 2>&1 || { cat "$WORK/wineboot.log"; fail "wineboot failed"; }
  wineserver -w
  local fonts=/usr/share/wine/fonts
  [ -n "$(ls -A "$fonts" 2>/dev/null)" ] || missing_part "Wine's fonts are not installed (fonts-wine)"
  ln -sf "$fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
}

# Ends every Wine process of the prefix (the program, and the services Wine
# started for it) and waits for them.
end_wine() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

# The Unix path of a Windows one in the prefix.
unix_path() { winepath -u "$1" 2>/dev/null; }
