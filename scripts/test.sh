#!/usr/bin/env bash
# Installs what is missing, builds from scratch-safe state with warnings as errors, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Optimised as the dev build (so the same optimiser warnings), but without debug information:
# the tests need none, and it made up much of the compile and link time. Each folder is compiled
# as one unit, which parses the shared headers once per folder instead of once per file.
bash scripts/build.sh test -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DKORVANE_WERROR=ON \
  -DKORVANE_UNITY=ON
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 300
