#!/usr/bin/env bash
# Builds and starts Korvane Tool. With --sim, a simulated keyboard is plugged in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh dev
if [ "${1:-}" = "--sim" ]; then
  shift
  export LD_PRELOAD="$PWD/build/dev/bin/libkorvane_keyboard_sim.so${LD_PRELOAD:+:$LD_PRELOAD}"
fi
exec build/dev/bin/KorvaneTool "$@"
