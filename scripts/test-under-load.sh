#!/usr/bin/env bash
# Runs the README's test suite (scripts/test.sh) pinned to two cores while three busy loops run on
# the same cores, so that each test gets a fraction of a core and is preempted at random: a test
# whose verdict depends on time, load or a count of event-loop rounds fails here first.
#   scripts/test-under-load.sh
#   KORVANE_LOAD_CPUS=0,1 (default) the cores; KORVANE_LOAD_LOOPS=3 (default) the busy loops
set -euo pipefail
cd "$(dirname "$0")/.."
cpus=${KORVANE_LOAD_CPUS:-0,1}
loops=${KORVANE_LOAD_LOOPS:-3}
busy=()
stop_busy()
{
    local pid
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_busy EXIT
for _ in $(seq "$loops"); do
    taskset -c "$cpus" bash -c 'while :; do :; done' &
    busy+=($!)
done
echo "test-under-load: scripts/test.sh on cores $cpus beside ${#busy[@]} busy loops (pids ${busy[*]})" >&2
# ctest's parallelism follows the cores the process may use (nproc).
taskset -c "$cpus" bash scripts/test.sh
