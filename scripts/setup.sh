#!/usr/bin/env bash
# Installs what is missing (Debian packages), then configures and builds.
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
shift || true

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev libfontconfig-dev libxcb1-dev
  libpulse-dev libsndfile1-dev libsamplerate0-dev libcanberra-dev libgtest-dev libbenchmark-dev
  fonts-hosny-amiri fonts-dejavu-core fonts-liberation2
  xvfb xauth xdotool xclip x11-utils imagemagick openbox wmctrl
  python3 sox clang-format-19 desktop-file-utils appstream dpkg-dev file
  clang libclang-rt-dev
  x11-xkb-utils xkb-data python3-xlib dbus dbus-daemon at-spi2-core python3-pyatspi
  debootstrap debian-archive-keyring util-linux mount gzip man-db lintian qt6-l10n-tools
  pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber
  qt6ct
  qt6-wayland sway grim wtype wl-clipboard xwayland gnome-shell gnome-settings-daemon kwin-wayland kwin-style-breeze python3-gi
)

# shellcheck source=packages.sh
. "$here/scripts/packages.sh"
install_missing "${packages[@]}"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${QIRAZO_BUILD_TYPE:-RelWithDebInfo}" "$@"
cmake --build "$build" -j"$(nproc)"
