#!/usr/bin/env bash
# Started without a usable display the program says so in one line naming the
# variable it looked at and exits with status 1: no abort, no core file. The
# line is in the user's language (English, French or Arabic, from LANGUAGE,
# LC_ALL, LC_MESSAGES and LANG).
# Usage: no_display.sh PROGRAM [NAME [FRENCH-NAME [ARABIC-NAME]]]
#   (the names the program gives itself in the line; QIRAZO by default)
set -euo pipefail
PROGRAM="$1"
NAME="${2:-QIRAZO}" NAME_FR="${3:-${2:-QIRAZO}}" NAME_AR="${4:-${2:-QIRAZO}}"
# env takes every -u before the first assignment.
english="-u LANGUAGE -u LC_MESSAGES"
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

# case name | environment | how the line starts | what it must say after
start="$NAME needs a graphical desktop: "
cases=(
  "nothing set|$english -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8|$start|neither DISPLAY nor WAYLAND_DISPLAY is set"
  "no server|$english -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 DISPLAY=:$n|$start|no display answers at DISPLAY=:$n."
  "empty DISPLAY|$english -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 DISPLAY=|$start|neither DISPLAY nor WAYLAND_DISPLAY is set"
  "no compositor|$english -u DISPLAY LC_ALL=C.UTF-8 WAYLAND_DISPLAY=qirazo-none|$start|WAYLAND_DISPLAY=qirazo-none"
  "French|-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u WAYLAND_DISPLAY LANG=fr_FR.UTF-8 DISPLAY=:$n|$NAME_FR a besoin d’un bureau graphique : |aucun affichage ne répond à DISPLAY=:$n."
  "Arabic first in LANGUAGE|-u LC_ALL -u LC_MESSAGES -u WAYLAND_DISPLAY LANGUAGE=ar:fr LANG=fr_FR.UTF-8 DISPLAY=:$n|يحتاج $NAME_AR إلى سطح مكتب رسومي: |لا تستجيب أي شاشة عند DISPLAY=:$n."
)
for c in "${cases[@]}"; do
  IFS='|' read -r name environment start expected <<<"$c"
  dir="$WORK/$name"
  mkdir -p "$dir"
  status=0
  # shellcheck disable=SC2086 # the environment is a list of words
  (cd "$dir" && ulimit -c unlimited && exec env -u QT_QPA_PLATFORM $environment \
    "$PROGRAM" >"$WORK/out" 2>&1) || status=$?
  out=$(cat "$WORK/out")
  [ "$status" = 1 ] || fail "$name: exit status $status (over 128: a signal); said: $out"
  [ "$(wc -l <"$WORK/out")" = 1 ] || fail "$name: more than one line: $out"
  [[ "$out" == "$start"*"$expected"* ]] || fail "$name: said '$out'"
  [ -z "$(ls -A "$dir")" ] || fail "$name: left $(ls -A "$dir")"
  echo "$name: $out"
done
