#!/usr/bin/env bash
# Builds the recording reader's fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz and runs it for the seconds
# given (60 by default); further arguments go to libFuzzer. It starts from
# seeds the build writes, the inputs it found before (build-fuzz/fuzz/corpus)
# and the committed ones that once went wrong (tests/fuzz/regressions), and
# stops at the first crash, leak, hang or sanitizer report, leaving the input
# in build-fuzz/fuzz/.
# Usage: scripts/fuzz.sh [seconds] [libFuzzer options...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="$here/build-fuzz"

# The default clang, else the newest versioned one.
cxx=$(command -v clang++ || ls /usr/bin/clang++-[0-9]* 2>/dev/null | sort -V | tail -n1 || true)
if [ -z "$cxx" ]; then
  echo "fuzz.sh needs clang (scripts/setup.sh installs it)" >&2
  exit 1
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQIRAZO_FUZZ=ON -DQIRAZO_TESTS=OFF -DQIRAZO_BENCH=OFF >/dev/null
cmake --build "$build" --target wavesource_fuzz fuzz_seeds

work="$build/fuzz"
rm -rf "$work/seeds"
mkdir -p "$work/seeds" "$work/corpus"
"$build/tests/fuzz/fuzz_seeds" "$work/seeds"

inputs=("$work/corpus" "$work/seeds")
[ -d "$here/tests/fuzz/regressions" ] && inputs+=("$here/tests/fuzz/regressions")

cd "$work"
exec "$build/tests/fuzz/wavesource_fuzz" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -dict="$here/tests/fuzz/wave.dict" "$@" "${inputs[@]}"
