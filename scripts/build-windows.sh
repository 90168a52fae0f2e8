#!/usr/bin/env bash
# Builds the Windows program on Debian and packs it: the installer
# build-windows/qirazo-VERSION-setup.exe and the portable
# build-windows/qirazo-VERSION-windows.zip. Installs what is missing with
# apt-get (through sudo when not root); the first run builds Qt's base module,
# libsndfile and libsamplerate for Windows from Debian's sources (some 20
# minutes on two cores) and keeps them under /var/cache/qirazo-windows.
# Usage: scripts/build-windows.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build-windows}"

packages=(
  cmake ninja-build dpkg-dev python3 zip nsis
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  # The host's Qt tools (moc, rcc, uic) and the sources' versions.
  qt6-base-dev qt6-base-dev-tools libsndfile1-dev libsamplerate0-dev
  fonts-hosny-amiri
)
# shellcheck source=packages.sh
. "$here/scripts/packages.sh"
install_missing "${packages[@]}"

# The cache is the machine's; made once as root, used by everyone after.
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ -n "$sudo" ] && [ -z "${QIRAZO_WINDOWS_CACHE:-}" ] && [ ! -w /var/cache/qirazo-windows ]; then
  $sudo mkdir -p /var/cache/qirazo-windows
  $sudo chown "$(id -u):$(id -g)" /var/cache/qirazo-windows
fi
prefix=$("$here/scripts/windows/deps.sh" | tail -n 1)
export QIRAZO_WINDOWS_PREFIX="$prefix"

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
werror=()
[ "${QIRAZO_WERROR:-}" = true ] && werror=(-DQIRAZO_WERROR=ON)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/scripts/windows/mingw-w64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
  -DQIRAZO_TESTS=OFF -DQIRAZO_BENCH=OFF "${werror[@]}"
cmake --build "$build" -j"$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
folder="$build/qirazo-$version"
rm -rf "$folder"
cmake --install "$build" --prefix "$folder"
x86_64-w64-mingw32-strip --strip-unneeded "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll

# The portable zip: the program's folder as it is.
rm -f "$build/qirazo-$version-windows.zip"
(cd "$build" && zip -qr9 "qirazo-$version-windows.zip" "qirazo-$version")

# The installer's file lists: every file installed, every folder made, and in
# reverse for the uninstaller, deepest folder first.
files="$build/files.nsh"
{
  echo '!macro INSTALL_FILES'
  (cd "$folder" && find . -type d | sort) | while read -r dir; do
    rel=${dir#./}
    win=${rel//\//\\}
    echo "  SetOutPath \"\$INSTDIR${rel:+\\$win}\""
    find "$folder/$rel" -maxdepth 1 -type f | sort | while read -r f; do
      echo "  File \"$f\""
    done
  done
  echo '!macroend'
  echo '!macro UNINSTALL_FILES'
  (cd "$folder" && find . -type f | sort) | while read -r f; do
    rel=${f#./}
    echo "  Delete \"\$INSTDIR\\${rel//\//\\}\""
  done
  (cd "$folder" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    rel=${dir#./}
    echo "  RMDir \"\$INSTDIR\\${rel//\//\\}\""
  done
  echo '!macroend'
} >"$files"
makensis -V2 -DVERSION="$version" -DFILES="$files" -DICON="$here/resources/icons/qirazo.ico" \
  -DSIZE_KB="$(du -sk "$folder" | cut -f1)" -DOUTFILE="$build/qirazo-$version-setup.exe" \
  "$here/packaging/windows/qirazo.nsi"
echo "== $build/qirazo-$version-setup.exe"
echo "== $build/qirazo-$version-windows.zip"
