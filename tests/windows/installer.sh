#!/usr/bin/env bash
# The installer in a fresh Wine prefix: installed silently for the current
# user, it registers an uninstaller and a Start-menu entry; the entry starts
# the program in its folder, where a press plays the shipped recording; the
# uninstaller then leaves nothing of what was installed.
# Usage: installer.sh SETUP.EXE
here="$(dirname "$0")"
. "$here/../e2e/lib.sh" ""
. "$here/wine.sh"
trap 'end_wine; cleanup' EXIT
setup=$(realpath "$1")
[ -f "$setup" ] || fail "no installer at $setup"

start_display
start_wm
start_sound_server
new_prefix
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\QIRAZO'
win_env() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
programs=$(unix_path "$(win_env LOCALAPPDATA)\\Programs\\QIRAZO")
menu=$(unix_path "$(win_env APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")
[ -n "$programs" ] && [ -n "$menu" ] || fail "Wine's folders for the user are not known"

wine "$setup" /S
wineserver -w
[ -f "$programs/qirazo.exe" ] || fail "nothing installed in $programs"
[ -f "$programs/uninstall.exe" ] || fail "no uninstaller in $programs"
[ "$(ls "$programs"/*.wav | wc -l)" -eq 28 ] || fail "the 28 recordings were not installed"
[ -f "$menu/QIRAZO.lnk" ] || fail "no Start-menu entry in $menu"
wine reg query "$key" /v DisplayName 2>/dev/null | grep -q 'QIRAZO' ||
  fail "no entry in the list of programs"
uninstall=$(wine reg query "$key" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
  sed -n 's/.*REG_SZ *//p')
[ -n "$uninstall" ] || fail "the list of programs has no silent uninstall"

# Started as the Start menu starts it, from its entry.
wine start "$(winepath -w "$menu/QIRAZO.lnk")" >"$WORK/app.log" 2>&1
wait_main_window 600 || { cat "$WORK/app.log"; fail "the entry did not start the program"; }
client_geometry
start_capture
xdotool key --delay 100 Tab space
# The shipped أ: some 0.8 s of voice, heard at the sink.
for _ in $(seq 100); do
  sleep 0.1
  heard=$(/usr/bin/python3 -c '
import array, sys
d = array.array("h")
d.frombytes(open(sys.argv[1], "rb").read())
print(sum(1 for v in d[0::2] if abs(v) > 100))' "$WORK/out.raw")
  [ "$heard" -ge 9600 ] && break
done
[ "$heard" -ge 9600 ] || fail "the press was not heard (the program did not start in its folder?)"
end_wine

# As the list of programs uninstalls it, silently.
eval "wine $uninstall" # the string quotes the uninstaller's path
wineserver -w
[ ! -e "$programs" ] || fail "the uninstaller left $(find "$programs" | head -5)"
[ ! -e "$menu/QIRAZO.lnk" ] || fail "the uninstaller left the Start-menu entry"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstaller left its entry in the list of programs"
echo "installed into $programs, started from the Start menu, heard, uninstalled"
