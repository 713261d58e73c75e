#!/usr/bin/env bash
# Runs the real KorvaneTool on a virtual X display with the simulated keyboard and drives it with
# real pointer and key events, one step file after another. Passes when every step passed, the
# process is still alive at the end and its log has no fatal line.
# Usage: tests/gui/smoke.sh [build-dir]     (screenshots land in <build-dir>/gui-smoke)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/dev}" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

gui_start "$build"
for step in "$here"/steps/*.sh; do
    gui_log "step $(basename "$step")"
    # shellcheck disable=SC1090
    source "$step"
    assert_alive
done
gui_finish
