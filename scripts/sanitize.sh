#!/usr/bin/env bash
# For developers before a stop, not for CI: builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build/asan and runs them with CTest. The leaks that Qt, fontconfig
# and their friends leave at exit are suppressed (scripts/sanitizers/lsan.supp), so a leak that
# shows is one of ours.
#   scripts/sanitize.sh                      every test
#   scripts/sanitize.sh -R KeyActionDialog   CTest options pass through
#   KORVANE_ASAN_TARGETS=tests_editor scripts/sanitize.sh -R KeyAction   build only what is run
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${KORVANE_ASAN_BUILD:-build/asan}
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
if [ ! -f "$build/build.ninja" ]; then
  # One unit per folder, as scripts/test.sh builds: the instrumented build parses the shared
  # headers once per folder instead of once per file.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_BUILD_BENCH=OFF -DKORVANE_UNITY=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
fi
# The build runs instrumented tools of its own (the text generator); their exit is no test.
targets=()
for target in ${KORVANE_ASAN_TARGETS:-}; do targets+=(--target "$target"); done
ASAN_OPTIONS=detect_leaks=0 taskset -c "${KORVANE_CPUS:-2-7}" cmake --build "$build" -j"${KORVANE_ASAN_JOBS:-4}" "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
status=0
QT_QPA_PLATFORM=offscreen taskset -c "${KORVANE_CPUS:-2-7}" ctest -j4 --timeout 900 --output-on-failure "$@" || status=$?
# A report in a child process (a death test's, a started program's) fails no test by itself:
# every test's output is read for one.
reports=$(grep -cE '^(==[0-9]+==ERROR: (Address|Leak)Sanitizer|.*: runtime error: )' Testing/Temporary/LastTest.log || true)
echo "sanitize: ${reports:-0} sanitizer reports"
if [ "${reports:-0}" -gt 0 ]; then
  grep -nE '^(==[0-9]+==ERROR: (Address|Leak)Sanitizer|.*: runtime error: )' Testing/Temporary/LastTest.log | head -n 20
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
