#!/usr/bin/env bash
# Started without a usable display the program says so in one line naming the
# variable it looked at and exits with status 1: no abort, no core file.
set -euo pipefail
PROGRAM="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# A display number no server listens on.
# shellcheck source=../support/xserver.sh
. "$(dirname "$0")/../support/xserver.sh"
n=$(unused_display)

# case name | environment | what the line must say
cases=(
  "nothing set|-u DISPLAY -u WAYLAND_DISPLAY|neither DISPLAY nor WAYLAND_DISPLAY is set"
  "no server|-u WAYLAND_DISPLAY DISPLAY=:$n|no display answers at DISPLAY=:$n."
  "empty DISPLAY|-u WAYLAND_DISPLAY DISPLAY=|neither DISPLAY nor WAYLAND_DISPLAY is set"
  "no compositor|-u DISPLAY WAYLAND_DISPLAY=qirazo-none|WAYLAND_DISPLAY=qirazo-none"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name environment expected <<<"$c"
  dir="$WORK/$name"
  mkdir -p "$dir"
  status=0
  # shellcheck disable=SC2086 # the environment is a list of words
  (cd "$dir" && ulimit -c unlimited && exec env -u QT_QPA_PLATFORM $environment \
    "$PROGRAM" >"$WORK/out" 2>&1) || status=$?
  out=$(cat "$WORK/out")
  [ "$status" = 1 ] || fail "$name: exit status $status (over 128: a signal); said: $out"
  [ "$(wc -l <"$WORK/out")" = 1 ] || fail "$name: more than one line: $out"
  [[ "$out" == "QIRAZO needs a graphical desktop: "*"$expected"* ]] || fail "$name: said '$out'"
  [ -z "$(ls -A "$dir")" ] || fail "$name: left $(ls -A "$dir")"
  echo "$name: $out"
done
