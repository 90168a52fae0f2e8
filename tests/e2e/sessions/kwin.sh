#!/usr/bin/env bash
# The program in a KDE Plasma Wayland session's compositor (kwin_wayland
# --virtual, on a private D-Bus session bus, without Xwayland): it runs
# natively; KWin ties its window to the menu entry (app id = the entry's
# name), draws its own title bar over it and centres it; a letter press is
# heard; the about window opens centred, with no frame.
# Usage: kwin.sh PROGRAM APP-ID
. "$(dirname "$0")/lib.sh" "$1"
APP_ID_WANTED=$2
need convert
make_level "$WORK/rec/a.wav" 1000 0.3
start_kwin
start_session_program

input() { as_user /usr/bin/python3 "$here/kwin_fake_input.py" "$WAYLAND_SOCKET" "$@"; }
wait_kwin_window 'QIRAZO_3.45' # KWin shows runs of blanks in a title as one
[ "$CLASS" = "$APP_ID_WANTED" ] && [ "$ENTRY" = "$APP_ID_WANTED" ] ||
  fail "window class '$CLASS', menu entry '$ENTRY', not $APP_ID_WANTED"
[ "$FH" -gt "$CH" ] || fail "KWin drew no title bar over the main window"
centred "the main window's frame" 1280 1024
main="${FW}x$FH at $FX,$FY"

input wait:1 "click:$((CX + 657)),$((CY + 276))" || fail "no pointer through KWin's fake input"
wait_levels 1 || fail "no letter heard after a click on أ; heard: $(played_levels | tr '\n' ' ')"
[ "$(played_levels | cut -d' ' -f1)" = 1000 ] || fail "heard $(played_levels | tr '\n' ' ')"

# Alt, two menus to the left, open, choose (Linux key codes).
input key:56 wait:0.3 key:105 key:105 key:108 key:28
wait_kwin_window 'about_qirazo'
[ "${FW}x$FH" = "${CW}x$CH" ] || fail "KWin framed the about window: ${FW}x$FH around ${CW}x$CH"
centred "the about window" 1280 1024
# The screenshot is for people to look at; the checks above do not need it.
mkdir -p "${SCREENSHOTS:-$WORK}"
rc=0
kwin screenshot >"$WORK/shot.ppm" || rc=$?
[ $rc -eq 0 ] && { convert "$WORK/shot.ppm" "${SCREENSHOTS:-$WORK}/kwin-about.png" || fail "no screenshot"; }
[ $rc -eq 0 ] || [ $rc -eq 3 ] || fail "no screenshot"
echo "KWin: class $CLASS, main frame $main, letter heard, about ${FW}x$FH at $FX,$FY"
