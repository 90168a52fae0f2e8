#!/usr/bin/env bash
# The installed program, started by its launcher from an empty folder, plays
# the installed recording of the letter pressed: the sound recorded from the
# sound server's sink holds a.wav's samples after a press on أ, where a program started
# in the wrong folder would play its short chime.
# Usage: plays.sh install|package CMAKE CPACK BUILD-DIR SOURCE-DIR
#   install: from cmake --install into a prefix with a space in it
#   package: from the Debian package, unpacked
set -euo pipefail
MODE=$1 CMAKE=$2 CPACK=$3 BUILD=$4 SOURCE=$5
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/common.sh
. "$here/common.sh"
# The program is only known once it is installed below $WORK, which lib.sh
# makes; start_program reads PROGRAM when it is called.
# shellcheck source=SCRIPTDIR/../e2e/lib.sh
. "$here/../e2e/lib.sh" "(installed below)"
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 77; }

case $MODE in
  install)
    prefix="$WORK/pre fix"
    install_to "$CMAKE" "$BUILD" "$prefix"
    ;;
  package)
    mkdir "$WORK/deb"
    deb=$(build_deb "$CPACK" "$BUILD" "$WORK/deb")
    dpkg-deb -x "$deb" "$WORK/root"
    prefix="$WORK/root/usr"
    ;;
  *) fail "unknown mode $MODE" ;;
esac
PROGRAM="$prefix/bin/qirazo"
# The launcher's folder of links goes into the test's own folders.
export XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache"
wav="$prefix/share/qirazo/recordings/a.wav"

start_display
start_program # from $WORK/rec, which holds no recordings
[ -z "$(ls -A "$WORK/rec")" ] || fail "the test's own folder is not empty"
# The task bar ties the window to the installed menu entry by its class.
check_window_class "$WIN" "$prefix/share/applications/$APP_ID.desktop"
click_at 657 276 # BitBtn1, أ

expect_heard "$wav" "install-$MODE-not-played" a.wav
read -r at frames <<<"$HEARD"
echo "heard the installed a.wav ($frames frames) from frame $at of the captured sound ($MODE)"
