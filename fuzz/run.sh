#!/usr/bin/env bash
# Builds a libFuzzer driver (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# it for the given time. New inputs go to a scratch corpus under build/fuzz; crashes, with the input
# that caused them, to build/fuzz/findings/<target>/. Keep a finding by copying it into
# fuzz/corpus/<target>/: the FuzzCorpus test replays that folder on every test run.
#   fuzz/run.sh config_file|keyboard_response [seconds=600] [libFuzzer options...]
#   e.g. taskset -c 2-7 fuzz/run.sh config_file 600 -jobs=3 -workers=3
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh config_file|keyboard_response [seconds] [libFuzzer options]}
seconds=${2:-600}
shift $(($# < 2 ? $# : 2))
case $target in
  config_file) max_len=65536 ;;
  keyboard_response) max_len=64 ;;
  *) echo "unknown target: $target" >&2; exit 2 ;;
esac
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is missing (apt-get install clang libclang-rt-14-dev)" >&2
  exit 1
fi

build=${KORVANE_FUZZ_BUILD:-build/fuzz}
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVANE_FUZZ=ON -DKORVANE_BUILD_BENCH=OFF -DKORVANE_WERROR=OFF
fi
# The build runs instrumented tools of its own (the text generator); their exit leaks are no finding.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" -j"${KORVANE_FUZZ_JOBS:-4}" --target "fuzz_$target"

scratch=$build/corpus/$target
findings=$build/findings/$target
mkdir -p "$scratch" "$findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$build/bin/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
  -artifact_prefix="$findings/" "$@" "$scratch" "fuzz/corpus/$target"
