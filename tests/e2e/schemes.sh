#!/usr/bin/env bash
# The real program under colour schemes, set through qt6ct as a desktop user
# sets them: every letter picture and the read button's picture are drawn in
# the scheme's button-text colour, standing out from their faces by at least
# 4.5 : 1, and so do the text area's text, the menu bar and a drop-down.
# Without a scheme the pictures are drawn in black, pixel for pixel as they
# are. A scheme changed while the program runs is followed.
# Usage: schemes.sh PROGRAM SOURCE-DIR
here=$(cd "$(dirname "$0")" && pwd)
SOURCE=$2
. "$here/lib.sh" "$1"
command -v import >/dev/null || missing_part "ImageMagick is not installed"

measure() { python3 "$here/schemes.py" "$@"; }

stop_program() {
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
}

start_display
unset QT_QPA_PLATFORMTHEME
start_program
sleep 0.5
shot="$WORK/shot.png"
import -window root "$shot"
screenshot scheme-default
measure buttons "$shot" "$SOURCE" "$X" "$Y" 000000 || fail "pictures without a scheme"
stop_program

plugin=$(ls /usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so /usr/lib*/qt6/plugins/platformthemes/libqt6ct.so 2>/dev/null | head -n 1) || true
darker=/usr/share/qt6ct/colors/darker.conf
[ -n "$plugin" ] && [ -f "$darker" ] || missing_part "qt6ct is not installed"

# A high-contrast scheme: black faces, white text, yellow button text (so the
# pictures' ink is seen to be the button text's, not the window text's).
# Roles in qt6ct's order: window text, button, light, midlight, dark, mid,
# text, bright text, button text, base, window, shadow, highlight,
# highlighted text, link, visited link, alternate base, no role, tooltip base,
# tooltip text, placeholder text.
colours="#ffffffff, #ff000000, #ffffffff, #ffc0c0c0, #ffffffff, #ff808080, #ffffffff, #ffffffff, #ffffff00, #ff000000, #ff000000, #ffffffff, #ff1aebff, #ff000000, #ffffff00, #ff00ff00, #ff000000, #ff000000, #ff000000, #ffffffff, #80ffffff"
# Qt 6.6 added an accent colour; a qt6ct built with it may ask for one more.
roles=$(($(grep '^active_colors=' "$darker" | tr -cd , | wc -c) + 1))
if [ "$roles" -gt 21 ]; then colours="$colours, #ff1aebff"; fi
printf '[ColorScheme]\nactive_colors=%s\ndisabled_colors=%s\ninactive_colors=%s\n' \
  "$colours" "$colours" "$colours" >"$WORK/contrast.conf"

export XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORMTHEME=qt6ct
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
# Written aside and moved into place, as a settings program saves: qt6ct
# watches its folder.
use_scheme() {
  printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$1" \
    >"$XDG_CONFIG_HOME/qt6ct/new.conf"
  mv "$XDG_CONFIG_HOME/qt6ct/new.conf" "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
}

use_scheme "$darker"
start_program
# Three letters, so the text area has text to measure.
click_at 657 276
click_at 585 276
click_at 513 276
sleep 0.5
import -window root "$shot"
screenshot scheme-darker
measure buttons "$shot" "$SOURCE" "$X" "$Y" ffffff || fail "pictures under qt6ct's darker scheme"
measure text "$shot" $((X + 10)) $((Y + 34)) 717 109 || fail "the text area under the darker scheme"
measure text "$shot" "$X" "$Y" "$WIDTH" 24 || fail "the menu bar under the darker scheme"

# The file menu from the keyboard: its one item is highlighted. The
# drop-down is where its grey frame (8A867A) is, below the bar.
xdotool key --delay 60 alt
sleep 0.3
xdotool key --delay 60 Down
sleep 0.5
import -window root "$WORK/menu.png"
screenshot scheme-darker-menu
read -r mx my mw mh < <(SUPPORT="$here/../support" python3 - "$WORK/menu.png" "$Y" <<'PY'
import os, sys
sys.path.insert(0, os.environ["SUPPORT"])
from screenshot import Screenshot
shot, below = Screenshot(sys.argv[1]), int(sys.argv[2]) + 24
frame = [(x, y) for y in range(below, shot.height) for x in range(shot.width)
         if shot.rgb(x, y) == (0x8A, 0x86, 0x7A)]
xs, ys = [p[0] for p in frame], [p[1] for p in frame]
print(min(xs) + 1, min(ys) + 1, max(xs) - min(xs) - 1, max(ys) - min(ys) - 1)
PY
) || fail "no drop-down opened"
measure text "$WORK/menu.png" "$mx" "$my" "$mw" "$mh" || fail "the drop-down under the darker scheme"
xdotool key Escape Escape

# The scheme changes while the program runs: qt6ct notices its file change.
use_scheme "$WORK/contrast.conf"
ok=false
for _ in $(seq 30); do
  sleep 0.5
  import -window root "$shot"
  if measure buttons "$shot" "$SOURCE" "$X" "$Y" ffff00 >"$WORK/measure.txt"; then
    ok=true
    break
  fi
done
cat "$WORK/measure.txt"
screenshot scheme-high-contrast
$ok || fail "pictures after a change to the high-contrast scheme"
measure text "$shot" $((X + 10)) $((Y + 34)) 717 109 || fail "the text area under high contrast"
measure text "$shot" "$X" "$Y" "$WIDTH" 24 || fail "the menu bar under high contrast"
echo "every picture in the scheme's button-text colour, legible, under no scheme, qt6ct's darker and a high-contrast scheme"
