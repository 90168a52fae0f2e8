#!/usr/bin/env bash
# The program as a screen reader sees it: on a private X display and a
# private D-Bus session bus with AT-SPI's bus launcher, a pyatspi client lists
# the controls, checks their roles and names, presses a letter button (heard
# from the sink of a sound server of the test's own), chooses Select All from EDITION and opens the
# about window, all through the accessibility bus.
# Usage: atspi.sh PROGRAM
fail() { echo "FAIL: $*"; exit 1; }
need() {
  [ -e "$1" ] || command -v "$1" >/dev/null && return 0
  [ "${CI:-}" = true ] && fail "$1 is not installed"
  echo "SKIP: $1 is not installed"
  exit 77
}
need dbus-run-session
need /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
  [ "${CI:-}" = true ] && fail "python3-pyatspi is not installed"
  echo "SKIP: python3-pyatspi is not installed"; exit 77
}
# A bus of our own: nothing else on this machine hears the program, and the
# program finds no other screen reader.
if [ -z "${QIRAZO_PRIVATE_BUS:-}" ]; then
  exec dbus-run-session -- env QIRAZO_PRIVATE_BUS=1 bash "$0" "$@"
fi

here="$(dirname "$0")"
. "$here/../lib.sh" "$1"
export LC_ALL=C.UTF-8
client() { /usr/bin/python3 "$here/atspi_client.py" "$@"; }

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_display
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
LAUNCHER_PID=$!
trap 'kill "$LAUNCHER_PID" 2>/dev/null; cleanup' EXIT

mkdir -p "$WORK/rec"
make_level "$WORK/rec/b.wav" 2000 0.3
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
xdotool windowfocus --sync "$WIN"

client tree || fail "the tree"
client press || fail "pressing the letter button"
wait_levels 1 || fail "nothing heard after pressing ب"
[ "$(played_levels | cut -d' ' -f1)" = 2000 ] || fail "heard $(played_levels | tr '\n' ' ')"
client selectall || fail "Select All"
client about || fail "the about window"
echo "PASS"
