#!/usr/bin/env bash
# Sets up, builds and runs every test. In CI (CI=true) or with --full it also
# checks formatting, treats warnings as errors, runs the whole suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer and fuzzes the
# recording reader for a minute. With --windows it instead builds the Windows
# program (scripts/build-windows.sh) and runs its tests under Wine (label
# windows).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
full=false
[ "${CI:-}" = "true" ] && full=true
[ "${1:-}" = "--full" ] && full=true

if [ "${1:-}" = "--windows" ]; then
  # Built here unless the caller has just built it (.ci/run does, to check
  # the installer and the zip on their own).
  [ "${QIRAZO_WINDOWS_BUILT:-}" = "$here/build-windows" ] ||
    QIRAZO_WERROR=$full "$here/scripts/build-windows.sh" "$here/build-windows"
  # Wine, its fonts and the resource reader, beside what the Linux tests
  # use (display, window manager, sound server, recorder).
  # shellcheck source=packages.sh
  . "$here/scripts/packages.sh"
  install_missing wine wine64 fonts-wine python3-pefile
  "$here/scripts/setup.sh" "$here/build" -DQIRAZO_WINDOWS_BUILD="$here/build-windows"
  echo "== tests of the Windows program"
  ctest --test-dir "$here/build" --output-on-failure --timeout 600 -L windows
  exit
fi

werror=()
$full && werror=(-DQIRAZO_WERROR=ON)
"$here/scripts/setup.sh" "$here/build" "${werror[@]}"

if $full; then
  # The layout is clang-format 19's. Other major versions disagree with it on
  # a few lines, so the check runs with version 19 only (Debian 12 and 13 both
  # have it) and, without it, says so instead of giving another verdict.
  format=""
  for tool in clang-format-19 clang-format; do
    case $("$tool" --version 2>/dev/null) in
      *"clang-format version 19."*) format=$tool && break ;;
    esac
  done
  if [ -n "$format" ]; then
    echo "== clang-format ($($format --version))"
    git -C "$here" ls-files '*.cpp' '*.h' | (cd "$here" && xargs "$format" --dry-run --Werror)
  else
    found=$(clang-format --version 2>/dev/null || echo "no clang-format")
    echo "== clang-format: skipped, it needs clang-format 19 and found: $found"
    if [ "${CI:-}" = "true" ]; then
      echo "CI needs the format check: install clang-format-19"
      exit 1
    fi
  fi
fi

echo "== tests"
ctest --test-dir "$here/build" --output-on-failure -j2 --timeout 300 -LE "known_fault|windows"

if $full; then
  echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  QIRAZO_BUILD_TYPE=Debug "$here/scripts/setup.sh" "$here/build-asan" -DQIRAZO_WERROR=ON \
    -DQIRAZO_SANITIZE=ON -DQIRAZO_BENCH=OFF
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
  ctest --test-dir "$here/build-asan" --output-on-failure -j2 --timeout 600 -LE "known_fault|windows"

  echo "== fuzzing the recording reader (libFuzzer with the sanitizers, 60 s)"
  "$here/scripts/fuzz.sh" 60
fi
