#!/usr/bin/env bash
# How long the UI thread of the real KorvaneTool blocks after each click, on a virtual X display:
# loads the simulated keyboard (1 ms answer delay), visits the navigation pane's pages in rounds,
# then switches between layers 1 and 0 by their chips. For each action it prints the median and the
# worst of the longest gap seen within WINDOW seconds after each click, less the probe timer's 1 ms.
# Usage: bench/real_app_gaps.sh [build-dir]
#   GAPS_CPUS=0       pins the application to these CPUs (taskset -c); unset: not pinned
#   GAPS_ROUNDS=4     rounds over the pages;  GAPS_LAYER_CLICKS=7  clicks on each of the two chips
#   GAPS_WINDOW=1.5   seconds after a click that count as its wait; GAPS_NEAR=0.1 the same for "near"
#   GAPS_PERF=FILE    records the clicks with perf (cpu-clock; GAPS_PERF_OPTS, default call graphs) into FILE
#   GAPS_PAINTS=1     logs every paint event to <build-dir>/real-app-gaps/paints.log
#   GAPS_SHOTS=1      a screenshot after each click's wait, <action>-<n>.png (to compare two builds)
# The raw gap log and one line per click land in <build-dir>/real-app-gaps/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/dev}" && pwd)
rounds=${GAPS_ROUNDS:-4}
layer_clicks=${GAPS_LAYER_CLICKS:-7}
window=${GAPS_WINDOW:-1.5}
# shellcheck source=../tests/gui/lib.sh
source "$here/../tests/gui/lib.sh"

[ -e "$build/bin/libui_gap_probe.so" ] || fail "no $build/bin/libui_gap_probe.so (build the ui_gap_probe target)"
export GUI_OUT=$build/real-app-gaps
mkdir -p "$GUI_OUT"
gaps=$GUI_OUT/gaps.log
clicks=$GUI_OUT/clicks.tsv
: >"$gaps"
: >"$clicks"
export KORVANE_GAP_LOG=$gaps KORVANE_GAP_PROBE_MS=${KORVANE_GAP_PROBE_MS:-2} \
    KORVANE_SIM_LATENCY_US=${KORVANE_SIM_LATENCY_US:-1000}
GUI_PRELOAD_EXTRA=$build/bin/libui_gap_probe.so
if [ -n "${GAPS_PAINTS:-}" ]; then
    export KORVANE_PAINT_LOG=$GUI_OUT/paints.log
    : >"$KORVANE_PAINT_LOG"
    GUI_PRELOAD_EXTRA+=:$build/bin/libui_paint_probe.so
fi
GUI_LAUNCH=${GAPS_CPUS:+taskset -c $GAPS_CPUS}
gui_start "$build"

wait_widget '.' '^Load from a keyboard$' 40 >/dev/null
click_widget '.' '^Load from a keyboard$'
wait_widget 'LayerKeyCell' '' 30 >/dev/null
sleep 1

# Everything is found before the first measured click: a probe request is UI-thread work too.
declare -A at
for item in Device 'Application Settings' Home Keymap; do
    rect=$(find_widget '^QToolButton$' "^$item\$")
    [ -n "$rect" ] || fail "no navigation item $item"
    # shellcheck disable=SC2086
    at[$item]=$(centre $rect)
done
for layer in 0 1; do
    rect=$(find_widget '^korvane::CustomChoiceChip$' "^$layer\$")
    [ -n "$rect" ] || fail "no chip for layer $layer"
    # shellcheck disable=SC2086
    at[layer$layer]=$(centre $rect)
done

# Clicks at "x y" and writes the action's name with the time of the click.
measured_click()
{
    local name=$1 x=$2 y=$3
    move "$x" "$y"
    sleep 0.1
    echo "$name $(date +%s.%N)" >>"$clicks"
    xdotool click 1
    sleep "$window"
    if [ -n "${GAPS_SHOTS:-}" ]; then
        shot "${name//:/-}-$(grep -c "^$name " "$clicks")" >/dev/null
    fi
}

if [ -n "${GAPS_PERF:-}" ]; then
    perf record -q -k CLOCK_REALTIME -e cpu-clock ${GAPS_PERF_OPTS:--F 4000 --call-graph dwarf,16384} -p "$GUI_APP_PID" -o "$GAPS_PERF" >/dev/null 2>&1 &
    perf_pid=$!
    sleep 1
fi
for round in $(seq "$rounds"); do
    for item in Device 'Application Settings' Home Keymap; do
        # shellcheck disable=SC2086
        measured_click "page:${item// /_}" ${at[$item]}
    done
done
for n in $(seq "$layer_clicks"); do
    # shellcheck disable=SC2086
    measured_click layer:1 ${at[layer1]}
    # shellcheck disable=SC2086
    measured_click layer:0 ${at[layer0]}
done
assert_alive
if [ -n "${GAPS_PERF:-}" ]; then
    kill -INT "$perf_pid"
    wait "$perf_pid" || true
fi

echo "pinned: ${GAPS_CPUS:-no}; the longest UI-thread gap after each click, less 1 ms: within ${window}s" \
    "(all), and within ${GAPS_NEAR:-0.1}s (near: the click's own work, without later unrelated blocks)"
awk -v window="$window" -v near="${GAPS_NEAR:-0.1}" '
    FILENAME == ARGV[1] { gap_at[++gaps] = $1; gap_ms[gaps] = $2; next }
    function longest(from, to,    i, worst) {
        worst = 0
        for (i = 1; i <= gaps; i++)
            if (gap_at[i] >= from && gap_at[i] <= to && gap_ms[i] - 1 > worst)
                worst = gap_ms[i] - 1
        return worst
    }
    function stats(name, field, n,    i, j, t, sorted) {
        for (i = 1; i <= n; i++) sorted[i] = values[name, field, i]
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
        return sprintf("%8.1f %8.1f", n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2, sorted[n])
    }
    {
        if (!($1 in count)) order[++names] = $1
        n = ++count[$1]
        values[$1, "all", n] = longest($2, $2 + window)
        values[$1, "near", n] = longest($2, $2 + near)
    }
    END {
        printf "%-28s %3s %8s %8s %8s %8s  %s\n", "action", "n", "median", "worst", "near med", "near wst", "each click, all (ms)"
        for (k = 1; k <= names; k++) {
            name = order[k]; n = count[name]
            list = ""
            for (i = 1; i <= n; i++) list = list sprintf(" %.1f", values[name, "all", i])
            printf "%-28s %3d %s %s %s\n", name, n, stats(name, "all", n), stats(name, "near", n), list
        }
    }' "$gaps" "$clicks"
