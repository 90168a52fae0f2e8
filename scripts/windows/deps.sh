#!/usr/bin/env bash
# Builds what the Windows program links beyond MinGW's own runtime, from this
# machine's Debian source packages: Qt's base module (against the host's Qt
# tools, the same version), libsndfile and libsamplerate. It is built once
# per machine and kept under /var/cache/qirazo-windows (QIRAZO_WINDOWS_CACHE
# for another place), keyed by the source versions and the options. Prints
# the install prefix on its last line.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/source.sh"
cache=${QIRAZO_WINDOWS_CACHE:-/var/cache/qirazo-windows}
toolchain="$here/mingw-w64.cmake"
jobs=$(nproc)

# Qt base: widgets, drawn with GDI (no OpenGL, Direct2D or DirectWrite), and
# without the modules the program does not use. Debian's source has no Wintab
# headers, hence no tablet events.
qt_options=(-release -shared -xplatform win32-g++ -qt-host-path /usr -nomake tests -nomake examples
  -no-opengl -no-dbus -no-direct2d -no-feature-directwrite -no-feature-tabletevent
  -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-testlib
  -no-feature-concurrent -no-feature-xml -no-feature-vulkan -no-zstd -no-icu
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion)
# The audio libraries the recordings are read with, as on Linux: wave files
# only, no codecs from other libraries.
sndfile_options=(-DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF
  -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF)
samplerate_options=(-DBUILD_TESTING=OFF -DLIBSAMPLERATE_EXAMPLES=OFF)

# The key: what the result depends on, the source versions (those of the
# host's packages, which the sources must match) and the options.
version() { dpkg-query -W -f='${Version}' "$1"; }
key=$( (version qt6-base-dev; version libsndfile1-dev; version libsamplerate0-dev
  version g++-mingw-w64-x86-64-posix
  echo "${qt_options[*]} ${sndfile_options[*]} ${samplerate_options[*]}"
  grep -v '^#' "$toolchain") | sha256sum | cut -c1-12)
prefix="$cache/prefix-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$cache"
work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work"
export QIRAZO_WINDOWS_PREFIX="$prefix"
start=$(date +%s)

# The host's Qt packages are found in Debian's multiarch folder, which a cross
# build does not search by itself.
echo "== Qt base $(fetch_source qt6-base "$work/qt")" >&2
mkdir -p "$work/qt/build"
(cd "$work/qt/build" && "$work/qt/src/configure" -prefix "$prefix" "${qt_options[@]}" \
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" >&2)
cmake --build "$work/qt/build" --parallel "$jobs" >&2
cmake --install "$work/qt/build" >&2

echo "== libsndfile $(fetch_source libsndfile "$work/sndfile")" >&2
cmake -S "$work/sndfile/src" -B "$work/sndfile/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON \
  "${sndfile_options[@]}" >&2
cmake --build "$work/sndfile/build" --parallel "$jobs" >&2
cmake --install "$work/sndfile/build" >&2

echo "== libsamplerate $(fetch_source libsamplerate "$work/samplerate")" >&2
cmake -S "$work/samplerate/src" -B "$work/samplerate/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON "${samplerate_options[@]}" >&2
cmake --build "$work/samplerate/build" --parallel "$jobs" >&2
cmake --install "$work/samplerate/build" >&2

rm -rf "$work"
# Older builds of other versions or options, and what a stopped build left,
# are of no further use.
find "$cache" -mindepth 1 -maxdepth 1 \( -name 'prefix-*' -o -name 'work-*' \) \
  ! -name "prefix-$key" -exec rm -rf {} +
touch "$prefix/.complete"
echo "== built in $(($(date +%s) - start)) s, $(du -sh "$prefix" | cut -f1)" >&2
echo "$prefix"
