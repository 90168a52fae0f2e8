#!/usr/bin/env bash
# The program in a sway session (headless, no X server): it runs natively as
# a Wayland client whose app id is the menu entry's name, sway tiles the
# resizable main window over the whole output (a tiling compositor places
# windows itself), a letter press is heard, and the about window, which
# cannot be resized, floats centred on the output, not at its corner.
# Usage: sway.sh PROGRAM APP-ID
. "$(dirname "$0")/lib.sh" "$1"
APP_ID_WANTED=$2
make_level "$WORK/rec/a.wav" 1000 0.3
start_sway
start_session_program
wait_sway_window 'QIRAZO__3.45'
[ "$APPID" = "$APP_ID_WANTED" ] || fail "app id '$APPID', not the menu entry's name $APP_ID_WANTED"
[ "$KIND $FX $FY $FW $FH" = "con 0 0 1280 1024" ] ||
  fail "main window $KIND at $FX,$FY ${FW}x$FH, not tiled over the output"
grep -q 'platform plugin' "$WORK/app.log" && fail "the program asked for another platform: $(cat "$WORK/app.log")"

# The focus starts in the text area; Tab moves it to the first letter button.
keys -k Tab -k space
wait_levels 1 || fail "no letter heard after a press of أ; heard: $(played_levels | tr '\n' ' ')"
[ "$(played_levels | cut -d' ' -f1)" = 1000 ] || fail "heard $(played_levels | tr '\n' ' ')"

# The about window, from the keyboard: Alt, two menus to the left, open, choose.
keys -P Alt_L -p Alt_L -s 300 -k Left -s 100 -k Left -s 100 -k Down -s 100 -k Return
wait_sway_window 'about_qirazo'
[ "$APPID" = "$APP_ID_WANTED" ] || fail "the about window's app id is '$APPID'"
[ "$KIND" = floating_con ] || fail "the about window is $KIND, not floating"
centred "the about window" 1280 1024
mkdir -p "${SCREENSHOTS:-$WORK}"
WAYLAND_DISPLAY="$WAYLAND_SOCKET" XDG_RUNTIME_DIR="$WORK/app-runtime" grim "${SCREENSHOTS:-$WORK}/sway-about.png"
echo "sway: app id $APPID, main window tiled, letter heard, about window ${FW}x$FH centred at $FX,$FY"
