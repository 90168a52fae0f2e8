#!/usr/bin/env bash
# Runs a command inside a clean, minimal Debian system of the given release,
# as root, in a copy of this checkout at /src.
# Usage: .ci/debian-chroot.sh SUITE COMMAND [ARGUMENT...]
#   e.g. .ci/debian-chroot.sh trixie env CI=true ./scripts/test.sh
#        .ci/debian-chroot.sh --base SUITE
#   The second form only makes the base system if it is missing or old, and
#   prints the path of its tarball: the clean-system install test
#   (tests/install/clean_system.sh) starts from the same system.
#
# The system is what `debootstrap --variant=minbase SUITE` makes, from the
# Debian mirror this machine's apt uses, with the release's updates and
# security archives added as a fresh install has them. It is made once and
# kept as a tarball under $QIRAZO_CI_CACHE/SUITE-ci (default
# /var/cache/qirazo-ci), with the packages apt downloads into it; each run
# unpacks a fresh copy, so nothing one run installs is there for the next.
# An empty cache makes it from nothing, and a base older than a week is made
# anew. The copy is deleted afterwards unless QIRAZO_CI_KEEP=1.
#
# /proc, /sys (read-only), /dev, /dev/pts and /dev/shm are mounted inside (Xvfb and the
# sanitizers need them) in a mount and process namespace of the run's own:
# a trap unmounts them whatever the command's result, the kernel drops them
# with the namespace even if this script is killed, and whatever the command
# leaves running ends with it. The network is the machine's.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  # Second stage, as process 1 of the new namespaces: mount, run, unmount.
  shift
  root=$1 archives=$2
  shift 2
  mounted=()
  unmount() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
      umount --lazy "${mounted[i]}" || echo "could not unmount ${mounted[i]}" >&2
    done
    mounted=()
  }
  trap unmount EXIT
  mount_at() { # mount_at TARGET MOUNT-ARGUMENTS...
    local target=$1
    shift
    mount "$@" "$target"
    mounted+=("$target")
  }
  mount_at "$root/proc" -t proc proc
  mount_at "$root/dev" --bind /dev
  mount_at "$root/dev/pts" --bind /dev/pts
  mount_at "$root/dev/shm" -t tmpfs -o mode=1777,nosuid,nodev tmpfs
  # /sys as an installed system has it, read-only: GNOME Shell finds out
  # from the cgroups under it that no systemd unit runs it, and without them
  # it gives up its X11 display.
  mount_at "$root/sys" --rbind /sys
  mount --make-rslave "$root/sys"
  mount -o remount,bind,ro "$root/sys"
  mount_at "$root/var/cache/apt/archives" --bind "$archives"
  rc=0
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /src && exec "$@"' bash "$@" </dev/null || rc=$?
  # Keep the download cache to what the archive still has.
  chroot "$root" apt-get autoclean -q >/dev/null 2>&1 || true
  exit "$rc"
fi

base_only=false
if [ "${1:-}" = "--base" ]; then
  base_only=true
  shift
  [ $# -eq 1 ] || { echo "usage: $0 --base SUITE" >&2; exit 2; }
else
  [ $# -ge 2 ] || { echo "usage: $0 SUITE COMMAND [ARGUMENT...]" >&2; exit 2; }
fi
[ "$(id -u)" -eq 0 ] || exec sudo -- "$BASH" "${BASH_SOURCE[0]}" "$@"
suite=$1
shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${QIRAZO_CI_CACHE:-/var/cache/qirazo-ci}/$suite-ci"
base="$cache/base.tar"

elapsed() { echo "$(($(date +%s) - $1))s"; }

for tool in debootstrap unshare chroot flock; do
  command -v "$tool" >/dev/null && continue
  echo "Installing debootstrap"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
    --no-install-recommends debootstrap debian-archive-keyring util-linux
  break
done

# The URI of this machine's apt source for SUITE, from one-line and deb822
# source lists; empty when there is none.
source_uri() {
  local lists=()
  [ -f /etc/apt/sources.list ] && lists+=(/etc/apt/sources.list)
  for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && lists+=("$f")
  done
  [ ${#lists[@]} -gt 0 ] || return 0
  awk -v want="$1" '
    function flush() {
      if (types ~ /(^| )deb( |$)/ && uris != "" && (" " suites " ") ~ (" " want " ")) {
        split(uris, u, " "); print u[1]; found = 1; exit
      }
      types = uris = suites = ""
    }
    FNR == 1 { flush() }
    FILENAME ~ /\.sources$/ {
      if ($0 ~ /^[ \t]*$/) { flush(); next }
      if (tolower($1) == "types:") { $1 = ""; types = $0 }
      if (tolower($1) == "uris:") { $1 = ""; uris = $0 }
      if (tolower($1) == "suites:") { $1 = ""; suites = $0 }
      next
    }
    { flush() }
    $1 == "deb" {
      i = 2
      if ($i ~ /^\[/) while ($i !~ /\]$/) i++
      if ($i ~ /^\[/ || $i ~ /\]$/) i++
      if ($(i + 1) == want) { print $i; found = 1; exit }
    }
    END { if (!found) flush() }
  ' "${lists[@]}"
}

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirror=${QIRAZO_DEBIAN_MIRROR:-$(source_uri "$codename")}
mirror=${mirror:-http://deb.debian.org/debian}
security=${QIRAZO_DEBIAN_SECURITY:-$(source_uri "$codename-security")}
security=${security:-http://deb.debian.org/debian-security}

mkdir -p "$cache/archives/partial"
exec 9>"$cache/lock"
flock 9 # one bootstrap at a time; runs share the cache read-only after that
if [ ! -f "$base" ] || [ -n "$(find "$base" -mtime +7)" ]; then
  start=$(date +%s)
  echo "== debootstrap --variant=minbase $suite from $mirror"
  rm -rf --one-file-system "$cache/new"
  # In a mount namespace of its own: what debootstrap mounts inside the new
  # system goes away with it, even if it is killed half-way.
  unshare --mount --propagation private \
    debootstrap --variant=minbase "$suite" "$cache/new" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 30 "$cache/debootstrap.log"; echo "debootstrap failed"; exit 1; }
  {
    echo "deb $mirror $suite main"
    case $suite in
      sid | unstable | experimental) ;;
      *)
        echo "deb $mirror $suite-updates main"
        echo "deb $security $suite-security main"
        ;;
    esac
  } >"$cache/new/etc/apt/sources.list"
  # No daemon starts from a package's install script: there is no init.
  printf '#!/bin/sh\nexit 101\n' >"$cache/new/usr/sbin/policy-rc.d"
  chmod 755 "$cache/new/usr/sbin/policy-rc.d"
  rm -rf "$cache/new/var/cache/apt/archives"/*.deb "$cache/new/var/lib/apt/lists"/*_Packages
  tar --numeric-owner -C "$cache/new" -cpf "$base.new" .
  mv "$base.new" "$base"
  rm -rf "$cache/new"
  echo "== base system made in $(elapsed "$start")"
fi
flock -u 9
if $base_only; then
  echo "$base"
  exit 0
fi

start=$(date +%s)
work=$(mktemp -d "${TMPDIR:-/tmp}/qirazo-$suite.XXXXXX")
root="$work/root"
cleanup() {
  if [ "${QIRAZO_CI_KEEP:-}" = 1 ]; then
    echo "kept $root"
  else
    # The mounts live only in the run's namespace; --one-file-system all the same.
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mkdir "$root"
tar --numeric-owner -C "$root" -xpf "$base"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

# The checkout as it stands: its history, then its uncommitted and untracked
# (not ignored) files over that.
git clone --quiet --no-hardlinks "$here" "$root/src"
(
  cd "$here"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do
      [ -e "$f" ] || [ -L "$f" ] && printf '%s\0' "$f"
    done | tar --null -T - -cpf -
) | tar -C "$root/src" -xpf -
(cd "$here" && git ls-files -z --deleted) | (cd "$root/src" && xargs -0 -r rm -f --)
echo "== fresh $suite system with the checkout at /src in $(elapsed "$start")"

start=$(date +%s)
echo "== $suite: $*"
rc=0
unshare --mount --pid --fork --propagation private \
  "$BASH" "${BASH_SOURCE[0]}" --inside "$root" "$cache/archives" "$@" || rc=$?
echo "== $suite: finished with status $rc in $(elapsed "$start")"
exit "$rc"
