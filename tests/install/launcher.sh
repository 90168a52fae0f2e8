#!/usr/bin/env bash
# The installed launcher starts the program in the user's folder of letter
# links whatever the caller's working directory, whether it is run by path,
# found in PATH or reached through a symbolic link, and passes the arguments
# on untouched. Each letter's link leads to the user's own recording where
# there is one and to the shipped one of its own prefix otherwise; where the
# folder cannot be made, the program starts in the shipped folder. Without the
# recordings it says so and fails rather than starting a program that can
# only chime.
# Usage: launcher.sh CMAKE BUILD-DIR SOURCE-DIR
set -euo pipefail
CMAKE=$1 BUILD=$2 SOURCE=$3
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

prefix="$WORK/pre fix"
install_to "$CMAKE" "$BUILD" "$prefix"
recordings="$prefix/share/qirazo/recordings"
# The user's folders, inside the test's own.
export HOME="$WORK/home"
unset XDG_DATA_HOME XDG_CACHE_HOME
links="$HOME/.cache/qirazo/recordings"
own="$HOME/.local/share/qirazo/recordings"

# A stand-in for the program that reports where and with what it was started.
cat >"$prefix/libexec/qirazo/qirazo" <<'SH'
#!/bin/sh
pwd
for a in "$@"; do printf '<%s>\n' "$a"; done
SH
# shellcheck disable=SC2016 # the $ is meant to reach the program as it is
args=(-style 'a b' '' '$HOME *')
expected=$(printf '%s\n' "$links" && printf '<%s>\n' "${args[@]}")

mkdir -p "$WORK/elsewhere" "$WORK/links"
cd "$WORK/elsewhere"
got=$("$prefix/bin/qirazo" "${args[@]}")
[ "$got" = "$expected" ] || fail "run by path: $got"

got=$(PATH="$prefix/bin:$PATH" qirazo "${args[@]}")
[ "$got" = "$expected" ] || fail "found in PATH: $got"

ln -s "$prefix/bin/qirazo" "$WORK/links/qirazo"
got=$("$WORK/links/qirazo" "${args[@]}")
[ "$got" = "$expected" ] || fail "through a symbolic link: $got"
got=$(cd "$WORK/links" && ./qirazo "${args[@]}")
[ "$got" = "$expected" ] || fail "through a relative symbolic link: $got"

# links_lead_to SHIPPED-FOLDER [NAME...]: every letter's link leads to the
# shipped recording, but the NAMEs, which lead to the user's.
links_lead_to() {
  local from=$1 name want
  shift
  for name in $RECORDINGS; do
    want="$from/$name.wav"
    case " $* " in *" $name "*) want="$own/$name.wav" ;; esac
    [ "$(readlink "$links/$name.wav")" = "$want" ] ||
      fail "$name.wav leads to '$(readlink "$links/$name.wav")', not $want"
  done
  [ "$(find "$links" -mindepth 1 | wc -l)" -eq 28 ] || fail "more than the 28 letters in $links"
}
links_lead_to "$recordings"

# The user's own recordings, and a change to them at the next start.
mkdir -p "$own"
cp "$recordings/a.wav" "$own/a.wav"
cp "$recordings/b.wav" "$own/gh.wav"
"$prefix/bin/qirazo" >/dev/null
links_lead_to "$recordings" a gh
rm "$own/a.wav"
"$prefix/bin/qirazo" >/dev/null
links_lead_to "$recordings" gh

# The XDG folders, where they are set to absolute paths.
export XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache"
mkdir -p "$XDG_DATA_HOME/qirazo/recordings"
cp "$recordings/b.wav" "$XDG_DATA_HOME/qirazo/recordings/t.wav"
got=$("$prefix/bin/qirazo")
[ "$got" = "$XDG_CACHE_HOME/qirazo/recordings" ] || fail "with XDG folders: $got"
links="$XDG_CACHE_HOME/qirazo/recordings" own="$XDG_DATA_HOME/qirazo/recordings" links_lead_to "$recordings" t
export XDG_DATA_HOME=relative XDG_CACHE_HOME=relative
got=$("$prefix/bin/qirazo")
[ "$got" = "$links" ] || fail "relative XDG folders are not ignored: $got"
unset XDG_DATA_HOME XDG_CACHE_HOME

# Where no folder of links can be made, the shipped folder as before.
touch "$WORK/a-file"
got=$(XDG_CACHE_HOME="$WORK/a-file" "$prefix/bin/qirazo")
[ "$got" = "$recordings" ] || fail "cache folder cannot be made: $got"
got=$(env -u HOME "$prefix/bin/qirazo")
[ "$got" = "$recordings" ] || fail "without a home: $got"

# A copy of the whole tree elsewhere works from its new place.
cp -a "$prefix" "$WORK/moved"
got=$("$WORK/moved/bin/qirazo")
[ "$got" = "$links" ] || fail "moved tree: $got"
links_lead_to "$WORK/moved/share/qirazo/recordings" gh

rm -rf "$recordings"
if out=$("$prefix/bin/qirazo" 2>&1); then
  fail "started without recordings: $out"
fi
case $out in
  *"recordings are missing"*) ;;
  *) fail "no word about the missing recordings: $out" ;;
esac
echo "launcher starts the program in $links, whose links lead to the user's and the shipped recordings"
