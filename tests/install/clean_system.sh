#!/usr/bin/env bash
# The Debian package on a freshly made Debian system, as a new user gets it:
# a minbase debootstrap of SUITE, the package installed into it with apt (so
# apt must find everything it depends on), the installed launcher started
# there under Xvfb, playing into a PulseAudio server of the test's own whose
# socket lies inside the new system. A press on أ must play the
# installed recording; the fonts the program draws with must be Amiri and
# Liberation Sans inside that system (as fontconfig there resolves them and as
# the running program has them open), never the DejaVu fallback; the about
# window's text must fit its boxes and the OK caption its button. The voice
# recorder and its menu entry must be there and its window open. Then the
# package is purged, and neither its files nor the packages it brought in may
# be left, while a user's own recordings in their home stay.
#
# The base system is the one CI's Debian systems start from
# (.ci/debian-chroot.sh --base SUITE: a minbase debootstrap from the Debian
# mirror this machine's apt uses, or $QIRAZO_DEBIAN_MIRROR, with the release's
# updates and security archives), made once and kept; each run works on a
# copy of it. Downloaded packages are kept in $QIRAZO_CLEAN_CACHE.
# Usage: clean_system.sh SUITE CPACK BUILD-DIR SOURCE-DIR
set -euo pipefail
SUITE=$1 CPACK=$2 BUILD=$3 SOURCE=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/common.sh
. "$here/common.sh"

# Outside CI a machine without the means is skipped with a message; in CI it
# is a failure.
unable() {
  [ "${CI:-}" = true ] && fail "$*"
  echo "SKIP: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || unable "making and entering a Debian system needs root"
for tool in debootstrap unshare flock tar chroot Xvfb xdotool xprop xwininfo import convert python3; do
  command -v "$tool" >/dev/null || unable "$tool is not installed"
done

# shellcheck source=SCRIPTDIR/../e2e/lib.sh
. "$here/../e2e/lib.sh" "(inside the new system)"
ROOT="$WORK/root"

# Every mount is undone before lib.sh's clean-up removes $WORK; if one cannot
# be, $WORK is kept rather than removed through a mount into the host.
MOUNTS=()
unmount_all() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null
  APP_PID=""
  local i
  for ((i = ${#MOUNTS[@]} - 1; i >= 0; i--)); do
    umount -R "${MOUNTS[$i]}" 2>/dev/null || umount -R -l "${MOUNTS[$i]}" || true
  done
  MOUNTS=()
  if [ -d "$ROOT" ] && findmnt -rn -o TARGET | grep -q "^$ROOT/"; then
    echo "mounts left below $ROOT; keeping $WORK"
    WORK=""
  fi
}
trap 'unmount_all; cleanup' EXIT

# The base system is the one CI's Debian systems start from, made by
# .ci/debian-chroot.sh once per suite and kept in its cache
# ($QIRAZO_CI_CACHE/SUITE-ci, default /var/cache/qirazo-ci); each run unpacks
# a copy. The packages apt downloads are kept in $QIRAZO_CLEAN_CACHE
# (default /var/cache/qirazo-ci/clean), apart from CI's.
"$SOURCE/.ci/debian-chroot.sh" --base "$SUITE" | tee "$WORK/base.log" ||
  fail "no base system of $SUITE: $(tail -n 5 "$WORK/base.log")"
base_tar=$(tail -n 1 "$WORK/base.log")
[ -f "$base_tar" ] || fail "no base system of $SUITE at '$base_tar'"
CACHE=${QIRAZO_CLEAN_CACHE:-/var/cache/qirazo-ci/clean}
archives="$CACHE/$SUITE-archives"
mkdir -p "$archives/partial"
# One run at a time uses the package cache.
exec 9>"$CACHE/$SUITE.lock"
flock 9
mkdir "$ROOT"
tar --numeric-owner -C "$ROOT" -xpf "$base_tar"

in_root() { chroot "$ROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }
bind() { # bind SOURCE TARGET-IN-ROOT
  mkdir -p "$ROOT$2"
  mount --rbind "$1" "$ROOT$2"
  MOUNTS+=("$ROOT$2")
  mount --make-rslave "$ROOT$2"
}
mount -t proc proc "$ROOT/proc"
MOUNTS+=("$ROOT/proc")
bind /dev /dev # with /dev/shm and /dev/pts, which Qt and apt use
bind "$archives" /var/cache/apt/archives
# The program reaches the test's X server through its socket (the folder
# made as the X server would, should no server have run here yet).
[ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix
bind /tmp/.X11-unix /tmp/.X11-unix
# apt's sources are the base system's: the release with its updates and
# security archives, as a fresh install has them.

in_root dpkg-query -W -f '${Package}\n' | sort >"$WORK/before.txt"
mkdir "$WORK/deb"
deb=$(build_deb "$CPACK" "$BUILD" "$WORK/deb")
cp "$deb" "$ROOT/tmp/qirazo.deb"
in_root apt-get update >"$WORK/apt.log" 2>&1 || { cat "$WORK/apt.log"; fail "apt-get update failed"; }
# As a user would: apt install ./qirazo.deb, with the recommended packages.
in_root apt-get install -y /tmp/qirazo.deb >>"$WORK/apt.log" 2>&1 ||
  { tail -n 40 "$WORK/apt.log"; fail "apt-get cannot install the package into a clean $SUITE"; }
echo "installed into a clean $SUITE: $(grep -c '^Setting up' "$WORK/apt.log") packages set up"
in_root dpkg-query -W -f '${Status}\n' sound-theme-freedesktop | grep -q 'install ok installed' ||
  fail "the recommended sound theme was not installed"

# fontconfig inside the new system, for the test's questions only; marked
# automatic, so the purge below takes it away again.
if ! in_root sh -c 'command -v fc-match' >/dev/null; then
  in_root apt-get install -y --no-install-recommends fontconfig >>"$WORK/apt.log" 2>&1 ||
    { tail -n 20 "$WORK/apt.log"; fail "cannot install fontconfig for fc-match"; }
  in_root apt-mark auto fontconfig >/dev/null
fi
# The families the windows ask for, as the program substitutes them.
for pair in "Amiri:bold=Amiri" "Liberation Sans=Liberation Sans" "Liberation Sans:bold=Liberation Sans"; do
  family=$(in_root fc-match -f '%{family[0]}' "${pair%%=*}")
  [ "$family" = "${pair#*=}" ] || fail "fc-match '${pair%%=*}' in the new system gives '$family'"
done

start_display
mkdir -p "$ROOT/tmp/rec"
# The server runs outside, its runtime folder (and socket) is the new
# system's /tmp/run; its sink is recorded into $WORK/out.raw.
SOUND_RUNTIME="$ROOT/tmp/run" start_sound_server
# start_in_root WINDOW-PATTERN LOG COMMAND...: COMMAND in the new system, on
# the test's display and sound server; sets APP_PID, and WIN to its window.
start_in_root() {
  local pattern=$1 log=$2
  shift 2
  chroot "$ROOT" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
    XDG_RUNTIME_DIR=/tmp/run PULSE_SERVER=unix:/tmp/run/pulse/native "$@" >"$log" 2>&1 &
  APP_PID=$!
  wait_window "$pattern" || fail "'$*' showed no window: $(cat "$log")"
}
start_in_root '^QIRAZO  3\.45$' "$WORK/app.log" sh -c 'cd /tmp/rec && exec qirazo'
client_geometry
check_window_class "$WIN" "$ROOT/usr/share/applications/$APP_ID.desktop"

click_at 657 276 # BitBtn1, أ
expect_heard "$ROOT/usr/share/qirazo/recordings/a.wav" "clean-$SUITE-not-played" "the installed a.wav"
echo "heard the installed a.wav ($(cut -d' ' -f2 <<<"$HEARD") frames)"

open_about
mkdir -p "${SCREENSHOTS:-$WORK}"
shot="${SCREENSHOTS:-$WORK}/clean-$SUITE-about.png"
import -window root "$shot"
python3 "$here/aboutfits.py" "$shot" "$ABOUT_X" "$ABOUT_Y" ||
  fail "the about window's text does not fit in the clean $SUITE (see $shot)"

# The font files the program has open: the faces it really draws with.
faces=$(awk '$6 ~ /\/fonts\// { print $6 }' "/proc/$APP_PID/maps" | sort -u)
echo "font files in use: $(tr '\n' ' ' <<<"$faces")"
grep -q '/Amiri-Bold\.ttf$' <<<"$faces" || fail "the program does not draw with Amiri Bold"
grep -q '/LiberationSans-Regular\.ttf$' <<<"$faces" || fail "the program does not draw with Liberation Sans"
grep -q '/LiberationSans-Bold\.ttf$' <<<"$faces" || fail "the OK caption is not Liberation Sans Bold"
grep -i dejavu <<<"$faces" && fail "the program falls back to DejaVu"

kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""

# The recorder comes with the package, with its menu entry, and starts there
# (with the test's server, which has no input, it says so and records nothing).
[ -x "$ROOT/usr/bin/qirazo-voice" ] || fail "the package installed no recorder"
[ -f "$ROOT/usr/share/applications/$APP_ID.Voice.desktop" ] || fail "the recorder has no menu entry"
start_in_root '^QIRAZO voice$' "$WORK/voice.log" qirazo-voice
check_window_class "$WIN" "$ROOT/usr/share/applications/$APP_ID.Voice.desktop"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
[ -e "$ROOT/root/.local/share/qirazo/recordings" ] &&
  fail "the recorder wrote into the user's recordings without a take"

# A user's own recording, which the purge must leave alone.
mkdir -p "$ROOT/root/.local/share/qirazo/recordings"
cp "$ROOT/usr/share/qirazo/recordings/b.wav" "$ROOT/root/.local/share/qirazo/recordings/a.wav"

# Purged with what it brought in, the system is as it was.
contents=$(dpkg-deb --contents "$deb" | awk '{ print substr($6, 2) }')
in_root apt-get purge -y --autoremove qirazo >"$WORK/purge.log" 2>&1 ||
  { cat "$WORK/purge.log"; fail "apt-get purge failed"; }
in_root dpkg-query -W -f '${Package}\n' | sort >"$WORK/after.txt"
# Every package it brought in goes with it, except what apt itself keeps: a
# newer Debian will not take systemd away once a recommendation brought it,
# nor what that needs. What the package asked for itself must be gone, and
# apt must find nothing more to remove.
left=$(comm -13 "$WORK/before.txt" "$WORK/after.txt")
gone=$(comm -23 "$WORK/before.txt" "$WORK/after.txt")
[ -z "$gone" ] || fail "the purge took packages of the clean system with it: $gone"
[ -z "$left" ] || echo "kept by apt after the purge: $(tr '\n' ' ' <<<"$left")"
needs=$(dpkg-deb --field "$deb" Depends Recommends | sed 's/^[A-Za-z]*: //' | tr ',|' '\n\n' |
  awk '{ print $1 }' | sort -u)
kept=$(comm -12 <(sort -u <<<"$needs") <(sort -u <<<"$left"))
[ -z "$kept" ] || fail "what the package depends on is left after the purge: $kept"
in_root apt-get autoremove --simulate | grep '^Remv' && fail "the purge left packages to remove"
while read -r path; do
  case $path in
    / | /usr/ | /usr/bin/ | /usr/libexec/ | /usr/share/ | /usr/share/*/ | /usr/share/icons/hicolor/*) ;;
    *) [ -e "$ROOT$path" ] && fail "$path is left after the purge" ;;
  esac
done <<<"$contents"
for dir in /usr/libexec/qirazo /usr/share/qirazo /usr/share/doc/qirazo; do
  [ -e "$ROOT$dir" ] && fail "$dir is left after the purge"
done
find "$ROOT/usr/share/icons" -name "$APP_ID.png" 2>/dev/null | grep . && fail "an icon is left after the purge"
cmp -s "$ROOT/root/.local/share/qirazo/recordings/a.wav" "$SOURCE/resources/recordings/b.wav" ||
  fail "the purge took the user's own recordings"
echo "clean $SUITE: installed, played, fonts and about window right, recorder there," \
  "purged without a trace but the user's own recordings"
