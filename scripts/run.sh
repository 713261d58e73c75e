#!/usr/bin/env bash
# Builds and starts Korvane Tool. With --sim, a simulated keyboard is plugged in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Only what runs: the executable, the App library it loads, and the simulated keyboard for --sim;
# each folder compiled as one unit, for the first build's sake.
bash scripts/build.sh dev -DKORVANE_UNITY=ON KorvaneTool App korvane_keyboard_sim
if [ "${1:-}" = "--sim" ]; then
  shift
  export LD_PRELOAD="$PWD/build/dev/bin/libkorvane_keyboard_sim.so${LD_PRELOAD:+:$LD_PRELOAD}"
fi
exec build/dev/bin/KorvaneTool "$@"
