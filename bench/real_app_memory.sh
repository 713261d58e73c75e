#!/usr/bin/env bash
# Peak memory of the real KorvaneTool on a virtual X display with real X input: one load from the
# simulated keyboard, then a visit of every page of the navigation pane and of the MACRO tab, then
# a rest. Prints the process's peak resident size (VmHWM) and its resident size at the end (VmRSS),
# (the mappings in <build-dir>/real-app-memory/smaps-<run>.txt) and, as the floor, the same two of an idle bare Qt window of the same size.
# Usage: bench/real_app_memory.sh [build-dir]
#   MEMORY_RUNS=3       runs of the application (each a fresh start with an empty home)
#   MEMORY_DIALOG=1     then opens the key-action dialog on a key and closes it again (its first frame
#                       paints over a copy of the window made for that frame)
#   MEMORY_HEAPTRACK=F  runs the application once under heaptrack, its data in F.zst (no VmHWM then:
#                       heaptrack's own memory would count)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/dev}" && pwd)
runs=${MEMORY_RUNS:-3}
# shellcheck source=../tests/gui/lib.sh
source "$here/../tests/gui/lib.sh"
export GUI_OUT=${MEMORY_OUT:-$build/real-app-memory}
mkdir -p "$GUI_OUT"

status_kib() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

# The program itself, not a launcher in front of it.
app_pid()
{
    local pid=$GUI_APP_PID child
    for _ in 1 2 3; do
        [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = KorvaneTool ] && break
        child=$(pgrep -P "$pid" | head -n1) || true
        [ -n "$child" ] && pid=$child
    done
    echo "$pid"
}

# Clicks the first matching widget (not click_widget: the probe of an older build, measured for a
# comparison, lists no visible parts).
press()
{
    # shellcheck disable=SC2046
    click $(centre $(wait_widget "$1" "$2" 20))
}

visit_everything()
{
    wait_widget '.' '^Load from a keyboard$' 40 >/dev/null
    sleep 1
    press '.' '^Load from a keyboard$'
    wait_widget 'LayerKeyCell' '' 30 >/dev/null
    sleep 1
    press '^Tab$' '^MACRO$'
    sleep 1
    press '^Tab$' '^LAYER$'
    sleep 0.5
    local item
    for item in Device 'Application Settings' Home Keymap; do
        press '^QToolButton$' "^$item\$"
        sleep 1
    done
    if [ -n "${MEMORY_DIALOG:-}" ]; then
        press 'LayerKeyCell' ''
        wait_widget 'KeyActionDialog' '' 10 >/dev/null
        sleep 1
        key Escape
        wait_gone 'KeyActionDialog' '' 5
    fi
    # Idle work after the visits (kept buffers prepared in idle slices) counts too.
    sleep 3
}

GUI_LAUNCH=${MEMORY_HEAPTRACK:+heaptrack -o $MEMORY_HEAPTRACK}
peaks=()
for run in $(seq "$runs"); do
    if [ "$run" -eq 1 ]; then
        gui_start "$build"
    else
        gui_relaunch
    fi
    visit_everything
    pid=$(app_pid)
    hwm=$(status_kib "$pid" VmHWM)
    rss=$(status_kib "$pid" VmRSS)
    peaks+=("$hwm")
    # What the resident pages are, mapping by mapping (for finding an owner).
    cp "/proc/$pid/smaps" "$GUI_OUT/smaps-$run.txt"
    echo "run $run: peak $(mib "$hwm") MiB, at the end $(mib "$rss") MiB"
    [ -n "${MEMORY_HEAPTRACK:-}" ] && break
done
if [ -z "${MEMORY_HEAPTRACK:-}" ]; then
    sorted=$(printf '%s\n' "${peaks[@]}" | sort -n)
    echo "peak: median $(mib "$(echo "$sorted" | sed -n "$(((runs + 1) / 2))p")") MiB," \
        "least $(mib "$(echo "$sorted" | head -n1)") MiB, most $(mib "$(echo "$sorted" | tail -n1)") MiB"
fi
kill "$GUI_APP_PID" 2>/dev/null || true
wait "$GUI_APP_PID" 2>/dev/null || true

# The floor: a bare Qt window of the same size, idle for as long.
bare=$build/bin/bench_startup_bare_window
if [ -x "$bare" ] && [ -z "${MEMORY_HEAPTRACK:-}" ]; then
    (HOME="$GUI_WORK/home" exec "$bare" --stay >/dev/null 2>&1) &
    bare_pid=$!
    sleep 4
    if kill -0 "$bare_pid" 2>/dev/null; then
        echo "bare Qt window: peak $(mib "$(status_kib "$bare_pid" VmHWM)") MiB"
        kill "$bare_pid" 2>/dev/null || true
    fi
    wait "$bare_pid" 2>/dev/null || true
fi
