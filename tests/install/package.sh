#!/usr/bin/env bash
# The Debian package CPack builds: its control fields and dependencies, its
# file list (the installed tree under /usr and nothing else), and its files
# unpacked, with the menu entry naming /usr, pass the same checks as an
# install; lintian finds nothing to warn of. Where apt-get is present it must
# find every dependency.
# Usage: package.sh CPACK BUILD-DIR SOURCE-DIR VERSION
set -euo pipefail
CPACK=$1 BUILD=$2 SOURCE=$3 VERSION=$4
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

mkdir "$WORK/deb"
deb=$(build_deb "$CPACK" "$BUILD" "$WORK/deb")
[ "$(basename "$deb")" = "qirazo_${VERSION}_$(dpkg --print-architecture).deb" ] ||
  fail "package file named $(basename "$deb")"

info=$(dpkg-deb --info "$deb")
echo "$info"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = qirazo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
grep -q 'Arabic alphabet' <<<"$(field Description)" || fail "no Description"

# Asked for no more than needed: no fallback face (the program shows none),
# and the menu sounds' theme only recommended.
depends=$(field Depends)
grep -Eq 'fonts-dejavu|sound-theme' <<<"$depends" && fail "Depends asks for more than it needs: $depends"
[ "$(field Recommends)" = sound-theme-freedesktop ] || fail "Recommends: $(field Recommends)"

contents=$(dpkg-deb --contents "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$contents" | sort)
expected=$(
  {
    echo ./usr/bin/qirazo
    echo ./usr/bin/qirazo-voice
    echo ./usr/libexec/qirazo/qirazo
    echo ./usr/libexec/qirazo/qirazo-sound.so
    for name in $RECORDINGS; do echo "./usr/share/qirazo/recordings/$name.wav"; done
    echo "./usr/share/icons/hicolor/32x32/apps/$APP_ID.png"
    echo "./usr/share/icons/hicolor/128x128/apps/$APP_ID.png"
    echo "./usr/share/applications/$APP_ID.desktop"
    echo "./usr/share/applications/$APP_ID.Voice.desktop"
    echo "./usr/share/metainfo/$APP_ID.metainfo.xml"
    echo ./usr/share/doc/qirazo/copyright
    echo ./usr/share/doc/qirazo/changelog.gz
    echo ./usr/share/man/man1/qirazo.1.gz
    echo ./usr/share/man/man1/qirazo-voice.1.gz
  } | sort
)
[ "$files" = "$expected" ] || fail "file list differs: $(diff <(echo "$expected") <(echo "$files") || true)"
awk '{ print $6 }' <<<"$contents" | grep -v '^\./usr/' | grep -vx '\./' &&
  fail "the package puts files outside /usr"
awk '$6 == "./usr/bin/qirazo" || $6 == "./usr/bin/qirazo-voice" || $6 == "./usr/libexec/qirazo/qirazo" { print $1, $2 }' <<<"$contents" |
  grep -v '^-rwxr-xr-x root/root$' && fail "the launcher, program or recorder is not an executable of root's"

dpkg-deb -x "$deb" "$WORK/root"

# The user's own recordings live in their home, and no maintainer script may
# reach there: a purge must leave them alone.
mkdir "$WORK/control"
dpkg-deb -e "$deb" "$WORK/control"
for script in preinst postinst prerm postrm; do
  [ -e "$WORK/control/$script" ] || continue
  grep -nE 'HOME|/home|/root|\.local|XDG_' "$WORK/control/$script" &&
    fail "the package's $script reaches into users' homes"
done

# Each run-time need as a file that some package must bring: every library
# the program, its sound module and the recorder link, libcanberra (opened on the first
# sound), Qt's X11 and Wayland platform plugins (the Wayland one with the
# shell integration that makes its windows), the fonts the windows are drawn
# in and the icon theme the icons go into. The package that holds the file
# on this machine must be pulled in by Depends, directly or through the
# Depends of what it names. Package names are not
# checked: a distribution renames them (libqt6core6 is libqt6core6t64 in
# Debian 13) and moves files between them; what counts is that the file
# arrives with an install that leaves out Recommends.
command -v apt-cache >/dev/null || fail "apt-cache is needed to follow the dependencies"
read -ra named <<<"$(tr ',|' '  ' <<<"$depends" | sed -E 's/\([^)]*\)//g; s/:[a-z0-9]+//g')"
[ ${#named[@]} -gt 0 ] || fail "no Depends"
pulled=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances "${named[@]}" | grep -v '^ ' | tr -d '<>' | sed 's/:.*//' | sort -u)
needs=$(readelf -d "$WORK/root/usr/libexec/qirazo/qirazo" "$WORK/root/usr/libexec/qirazo/qirazo-sound.so" \
  "$WORK/root/usr/bin/qirazo-voice" |
  sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
[ -n "$needs" ] || fail "the packaged program links no library"
needs+=$'\n'libcanberra.so.0$'\n'qt6/plugins/platforms/libqxcb.so$'\n'Amiri-Regular.ttf
needs+=$'\n'qt6/plugins/platforms/libqwayland-generic.so$'\n'qt6/plugins/wayland-shell-integration/libxdg-shell.so
needs+=$'\n'LiberationSans-Regular.ttf$'\n'icons/hicolor/index.theme
while read -r need; do
  owners=$(dpkg-query -S "*/$need" 2>/dev/null | sed 's/: .*//' | tr ',' '\n' | sed 's/^ *//; s/:.*//' | sort -u)
  [ -n "$owners" ] || fail "no package on this machine holds $need"
  grep -qxF "$owners" <<<"$pulled" ||
    fail "Depends ($depends) pulls in no package that holds $need ($(echo $owners))"
done <<<"$needs"
check_tree "$WORK/root" /usr
grep -q ', stripped' <<<"$(file -b "$WORK/root/usr/libexec/qirazo/qirazo")" || fail "the packaged program is not stripped"
appstreamcli validate-tree --no-net "$WORK/root" || fail "appstreamcli rejects the packaged tree"
# The changelog's newest entry is this version, as dpkg-parsechangelog reads it.
changes=$(gzip -dc "$WORK/root/usr/share/doc/qirazo/changelog.gz")
[ "$(dpkg-parsechangelog -l- -SVersion <<<"$changes")" = "$VERSION" ] ||
  fail "the changelog's newest version is not $VERSION"

# What Debian's own package checker says: no error and no warning (notes and
# information are shown, not counted). Without lintian the check is skipped
# and says so; in CI (CI=true), where the set-up script installs it, that is
# a failure.
if command -v lintian >/dev/null; then
  lintian_out=$(lintian --no-cfg --display-info "$deb" 2>&1) || true
  echo "lintian:"
  echo "${lintian_out:-  (nothing to report)}"
  grep -E '^[EW]: ' <<<"$lintian_out" && fail "lintian reports errors or warnings"
else
  [ "${CI:-}" = true ] && fail "lintian is not installed"
  echo "lintian is not installed: the package's lintian check is skipped"
fi

if command -v apt-get >/dev/null; then
  apt-get install --simulate --no-install-recommends "$deb" >"$WORK/apt.log" 2>&1 ||
    { cat "$WORK/apt.log"; fail "apt-get cannot install the package"; }
fi
echo "package $(basename "$deb") checked"
