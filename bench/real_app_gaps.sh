#!/usr/bin/env bash
# How long the UI thread of the real KorvaneTool blocks after each action, on a virtual X display
# with real X input: loads from the simulated keyboard (1 ms answer delay) and measures the end of
# each load, visits the navigation pane's pages in rounds, switches layers by their chips, opens
# the key-action dialog (the pointer's rest on the key before the click counts as dialog:rest),
# turns the wheel over the layer chips and the picker and opens the dialog right after a turn,
# types the first letter into the picker's search, drags a picker key onto a key, switches macros
# and switches the colour mode between dark and light. For each action it
# prints how many repeats had a gap over 16 and over 25 ms, the median and the worst of the longest
# gap seen within the action's window, less the probe timer's 1 ms. Then, as the noise floor, an
# idle bare Qt window of the same size under the same probe, in slots as long as an action's window.
# Usage: bench/real_app_gaps.sh [build-dir]
#   GAPS_CPUS=0       pins the application, the X server and the window manager to these CPUs
#                     (taskset -c); unset: not pinned
#   GAPS_REPEATS=10   repeats of each action (page changes: rounds; layers, macros, theme: each way)
#   GAPS_WINDOW=1.5   seconds after an action that count as its wait; GAPS_NEAR=0.1 the same for "near"
#   GAPS_LOAD_WINDOW=4  seconds after the load's click (the load itself and its end)
#   GAPS_RESTART=1    each load in a newly started application with an empty home, so that every
#                     load is a first load (the actions after the loads use the last one)
#   GAPS_ONLY="a b"   only these actions (load page layer dialog scroll search drag macro theme)
#   GAPS_FLOOR=60     seconds of the bare-window noise floor (0: none)
#   GAPS_PERF=FILE    records the actions with perf (cpu-clock; GAPS_PERF_OPTS, default call graphs) into FILE
#   GAPS_PAINTS=1     logs every paint event to <build-dir>/real-app-gaps/paints.log
#   GAPS_SHOTS=1      a screenshot after each action's wait, <action>-<n>.png (to compare two builds)
#   KORVANE_SIM_MACRO_STEPS=32  every macro of the simulated keyboard holds that many steps
# The raw gap logs, one line per action and the table (table.txt) land in <build-dir>/real-app-gaps/
# (GAPS_OUT elsewhere).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/dev}" && pwd)
repeats=${GAPS_REPEATS:-10}
window=${GAPS_WINDOW:-1.5}
load_window=${GAPS_LOAD_WINDOW:-4}
only=" ${GAPS_ONLY:-load page layer dialog scroll search drag macro theme} "
# shellcheck source=../tests/gui/lib.sh
source "$here/../tests/gui/lib.sh"

[ -e "$build/bin/libui_gap_probe.so" ] || fail "no $build/bin/libui_gap_probe.so (build the ui_gap_probe target)"
export GUI_OUT=${GAPS_OUT:-$build/real-app-gaps}
mkdir -p "$GUI_OUT"
gaps=$GUI_OUT/gaps.log
floor_gaps=$GUI_OUT/floor-gaps.log
clicks=$GUI_OUT/clicks.tsv
: >"$gaps"
: >"$floor_gaps"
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
# The X server and the window manager answer on the same CPUs: each frame's flush waits for them.
if [ -n "${GAPS_CPUS:-}" ]; then
    taskset -a -p -c "$GAPS_CPUS" "$GUI_XVFB_PID" >/dev/null
    taskset -a -p -c "$GAPS_CPUS" "$GUI_WM_PID" >/dev/null
fi

wants() { [[ "$only" == *" $1 "* ]]; }

# Writes the action's name, the time it starts and how long its wait is.
mark() { echo "$1 $(date +%s.%N) ${2:-$window}" >>"$clicks"; }

# After an action's wait: a screenshot when asked for.
after_wait()
{
    if [ -n "${GAPS_SHOTS:-}" ]; then
        shot "${1//:/-}-$(grep -c "^$1 " "$clicks")" >/dev/null
    fi
}

# Clicks at "x y", the click being the action.
measured_click()
{
    local name=$1 x=$2 y=$3
    move "$x" "$y"
    sleep 0.1
    mark "$name"
    xdotool click 1
    sleep "$window"
    after_wait "$name"
}

# "x y" of the centre of the first widget matching, or a failure.
centre_of()
{
    local rect
    rect=$(wait_widget "$1" "${2:-}" 10)
    # shellcheck disable=SC2086
    centre $rect
}

# Records the application with perf into FILE (FILE.<n> after the first restart), when asked for.
perf_start()
{
    [ -n "${GAPS_PERF:-}" ] || return 0
    # shellcheck disable=SC2086
    perf record -q -k CLOCK_REALTIME -e cpu-clock ${GAPS_PERF_OPTS:--F 4000 --call-graph dwarf,16384} -p "$GUI_APP_PID" -o "$GAPS_PERF$1" >/dev/null 2>&1 &
    perf_pid=$!
    sleep 1
}

perf_stop()
{
    [ -n "${GAPS_PERF:-}" ] || return 0
    kill -INT "$perf_pid"
    wait "$perf_pid" || true
}

# Ends the application and starts it again, as on the first start: an empty home, the load page.
restart_app()
{
    perf_stop
    gui_relaunch
    wait_widget '.' '^Load from a keyboard$' 40 >/dev/null
    perf_start ".$1"
}

wait_widget '.' '^Load from a keyboard$' 40 >/dev/null
perf_start ""
started=$SECONDS

# The end of a load: from the click on the load page's button until the keymap page has settled.
loads=1
wants load && loads=$repeats
for n in $(seq "$loads"); do
    if [ "$n" -gt 1 ] && [ -n "${GAPS_RESTART:-}" ]; then
        restart_app "$n"
        sleep 1
    elif [ "$n" -gt 1 ]; then
        click_widget '^QToolButton$' '^Home$'
        wait_widget '.' '^Load from a keyboard$' 10 >/dev/null
        sleep 1
    fi
    # shellcheck disable=SC2046
    move $(centre_of '.' '^Load from a keyboard$')
    sleep 0.1
    if wants load; then mark load:end "$load_window"; fi
    xdotool click 1
    if wants load; then
        sleep "$load_window"
        after_wait load:end
    fi
    wait_widget 'LayerKeyCell' '' 30 >/dev/null
done
sleep 1
# The X server's core keyboard takes the keymap of the device that last sent a key: xdotool's first
# key comes from its test device and makes the application load the keymap again (X round trips,
# some 6 ms), which a user typing on the keyboard that already is the source never causes. One key
# outside every action's window, with no text field focused.
xdotool key shift
sleep 0.5

# Everything is found before the first measured click: a probe request is UI-thread work too.
declare -A at
for item in Device 'Application Settings' Home Keymap; do
    at[$item]=$(centre_of '^QToolButton$' "^$item\$")
done
for layer in 0 1; do
    at[layer$layer]=$(centre_of '^korvane::CustomChoiceChip$' "^$layer\$")
done

if wants page; then
    for round in $(seq "$repeats"); do
        for item in Device 'Application Settings' Home Keymap; do
            # shellcheck disable=SC2086
            measured_click "page:${item// /_}" ${at[$item]}
        done
    done
fi

if wants layer; then
    for n in $(seq "$repeats"); do
        # shellcheck disable=SC2086
        measured_click layer:1 ${at[layer1]}
        # shellcheck disable=SC2086
        measured_click layer:0 ${at[layer0]}
    done
fi

if wants dialog; then
    cells=$(find_widgets '^korvane::LayerKeyCell$' | sort -n -k2 -k1)
    count=$(echo "$cells" | grep -c .)
    for n in $(seq "$repeats"); do
        # A different key each time, across the rows. The pointer's rest on the key before the click
        # counts too (dialog:rest): what a key prepares while the pointer rests on it is the user's wait.
        # shellcheck disable=SC2046
        read -r kx ky <<<"$(centre $(echo "$cells" | sed -n "$((1 + (n * 11) % count))p"))"
        mark dialog:rest 0.3
        move "$kx" "$ky"
        sleep 0.3
        mark dialog:open
        xdotool click 1
        sleep "$window"
        after_wait dialog:open
        key Escape
        wait_gone '^korvane::KeyActionDialog$' '' 5
        sleep 0.5
    done
fi

if wants scroll; then
    # A wheel notch over the layer chips, up and then down (scroll:layers_up, scroll:layers_down),
    # the key-action dialog opened right after a notch over them (dialog:after_scroll: its first
    # frame brings the scrolled pixels up to date), and notches over the picker's Quantum groups,
    # down and then up (scroll:picker_down, scroll:picker_up).
    # shellcheck disable=SC2046
    read -r lx ly <<<"$(centre $(wait_widget '^korvane::LayerIndexSelectView$' '' 5))"
    measured_wheel()
    {
        move "$2" "$3"
        sleep 0.1
        mark "$1"
        xdotool click "$4"
        sleep "$window"
        after_wait "$1"
    }
    for n in $(seq "$repeats"); do
        measured_wheel scroll:layers_up "$lx" "$ly" 4
        measured_wheel scroll:layers_down "$lx" "$ly" 5
    done
    cells=$(find_widgets '^korvane::LayerKeyCell$' | sort -n -k2 -k1)
    for n in $(seq "$repeats"); do
        move "$lx" "$ly"
        sleep 0.1
        xdotool click 4
        sleep 0.3
        # shellcheck disable=SC2046
        move $(centre $(echo "$cells" | sed -n "$((1 + (n * 7) % 10))p"))
        sleep 0.3
        mark dialog:after_scroll
        xdotool click 1
        sleep "$window"
        after_wait dialog:after_scroll
        key Escape
        wait_gone '^korvane::KeyActionDialog$' '' 5
        move "$lx" "$ly"
        sleep 0.1
        xdotool click 5
        sleep 0.5
    done
    click_widget '^korvane::CustomChoiceChip$' '^Quantum$'
    sleep 0.5
    # shellcheck disable=SC2046
    read -r px py <<<"$(centre $(wait_widget 'KeyPickerPanel' '' 5))"
    for n in $(seq "$repeats"); do
        measured_wheel scroll:picker_down "$px" $((py + 60)) 5
    done
    for n in $(seq "$repeats"); do
        measured_wheel scroll:picker_up "$px" $((py + 60)) 4
    done
    click_widget '^korvane::CustomChoiceChip$' '^ANSI$'
    sleep 0.5
fi

if wants search; then
    box=$(centre_of 'KeyPickerSearchBox')
    for n in $(seq "$repeats"); do
        # shellcheck disable=SC2086
        click $box
        sleep 0.5
        mark search:first
        xdotool key v
        sleep "$window"
        after_wait search:first
        key ctrl+a BackSpace
        sleep 1
    done
fi

if wants drag; then
    # From the picker's first key in view onto keys of the top row, each drop undone.
    source=$(centre_of 'PickerKeycap')
    read -r sx sy <<<"$source"
    cells=$(find_widgets '^korvane::LayerKeyCell$' | sort -n -k2 -k1)
    undo=$(centre_of '.' '^Undo$')
    for n in $(seq "$repeats"); do
        # shellcheck disable=SC2046
        read -r tx ty <<<"$(centre $(echo "$cells" | sed -n "$((2 + n % 8))p"))"
        move "$sx" "$sy"
        sleep 0.1
        # The drag's wait: its steps, the drop and the window after it.
        mark drag:drop "$(awk -v w="$window" 'BEGIN { print w + 0.8 }')"
        xdotool mousedown 1
        for i in $(seq 16); do
            move $((sx + (tx - sx) * i / 16)) $((sy + (ty - sy) * i / 16))
            sleep 0.03
        done
        sleep 0.2
        xdotool mouseup 1
        sleep "$window"
        after_wait drag:drop
        # shellcheck disable=SC2086
        click $undo
        sleep 0.5
    done
fi

if wants macro; then
    click_widget 'Tab' '^MACRO$'
    sleep 1
    macro1=$(centre_of 'CustomChoiceChip' '^1$')
    macro2=$(centre_of 'CustomChoiceChip' '^2$')
    for n in $(seq "$repeats"); do
        # shellcheck disable=SC2086
        measured_click macro:2 $macro2
        # shellcheck disable=SC2086
        measured_click macro:1 $macro1
    done
    click_widget 'Tab' '^LAYER$'
    sleep 0.5
fi

if wants theme; then
    # shellcheck disable=SC2086
    click ${at['Application Settings']}
    wait_widget 'PageHeader' '^APPLICATION SETTINGS$' >/dev/null
    sleep 0.5
    combo=$(widget_rows 'QComboBox$' | awk -F'\t' '$2 == "themeMode" && !found { print $4, $5, $6, $7; found = 1 }')
    [ -n "$combo" ] || fail "no colour mode box on the settings page"
    # shellcheck disable=SC2086
    combo=$(centre $combo)
    # shellcheck disable=SC2086
    click $combo
    read -r lx ly lw lh <<<"$(wait_widget 'QComboBoxPrivateContainer' '' 5)"
    key Escape
    wait_gone 'QComboBoxPrivateContainer' '' 5
    sleep 0.5
    # Opens the colour mode list and clicks its entry $2 (2 Light, 3 Dark) as the action $1.
    theme_choose()
    {
        # shellcheck disable=SC2086
        click $combo
        sleep 0.5
        measured_click "$1" $((lx + lw / 2)) $((ly + lh * (2 * $2 - 1) / 6))
    }
    for n in $(seq "$repeats"); do
        theme_choose theme:dark 3
        theme_choose theme:light 2
    done
fi
assert_alive
echo "actions took $((SECONDS - started)) s" >&2
perf_stop

# The noise floor: a bare window of the same size, idle, under the same probe.
if [ "${GAPS_FLOOR:-60}" != 0 ] && [ -x "$build/bin/bench_startup_bare_window" ]; then
    kill "$GUI_APP_PID" 2>/dev/null || true
    wait "$GUI_APP_PID" 2>/dev/null || true
    (
        unset QT_QPA_PLATFORM
        export KORVANE_GAP_LOG=$floor_gaps LD_PRELOAD=$build/bin/libui_gap_probe.so
        # shellcheck disable=SC2086
        exec ${GUI_LAUNCH:-} "$build/bin/bench_startup_bare_window" --stay
    ) >"$GUI_OUT/floor-console.txt" 2>&1 &
    floor_pid=$!
    sleep 1
    floor_from=$(date +%s.%N)
    sleep "${GAPS_FLOOR:-60}"
    floor_to=$(date +%s.%N)
    kill "$floor_pid" 2>/dev/null || true
    wait "$floor_pid" 2>/dev/null || true
fi

{
    echo "pinned: ${GAPS_CPUS:-no}; answer delay ${KORVANE_SIM_LATENCY_US} us; macro steps ${KORVANE_SIM_MACRO_STEPS:-0};" \
        "the longest UI-thread gap after each action, less 1 ms, within its window (all: ${window}s, a load" \
        "${load_window}s, a drag its moves and ${window}s) and within ${GAPS_NEAR:-0.1}s (near: the action's own turn)"
    awk -v near="${GAPS_NEAR:-0.1}" '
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
            values[$1, "all", n] = longest($2, $2 + $3)
            values[$1, "near", n] = longest($2, $2 + near)
            over16[$1] += values[$1, "all", n] > 16
            over25[$1] += values[$1, "all", n] > 25
        }
        END {
            printf "%-26s %3s %4s %4s %8s %8s %8s %8s  %s\n", "action", "n", ">16", ">25", "median", "worst", "near med", "near wst", "each, all (ms)"
            for (k = 1; k <= names; k++) {
                name = order[k]; n = count[name]
                list = ""
                for (i = 1; i <= n; i++) list = list sprintf(" %.1f", values[name, "all", i])
                printf "%-26s %3d %4d %4d %s %s %s\n", name, n, over16[name], over25[name], stats(name, "all", n), stats(name, "near", n), list
            }
        }' "$gaps" "$clicks"
    if [ -n "${floor_to:-}" ]; then
        # The floor in slots as long as an action's window: how often an idle window alone shows a gap.
        awk -v from="$floor_from" -v to="$floor_to" -v slot="$window" '
            $1 >= from && $1 <= to { s = int(($1 - from) / slot); if ($2 - 1 > worst[s]) worst[s] = $2 - 1 }
            END {
                n = int((to - from) / slot)
                for (s = 0; s < n; s++) { v[s + 1] = worst[s] + 0; o16 += v[s + 1] > 16; o25 += v[s + 1] > 25 }
                for (i = 2; i <= n; i++)
                    for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
                printf "%-26s %3d %4d %4d %8.1f %8.1f  (idle bare window, %.0f s in %.1f s slots)\n", "floor:bare_window", n, o16, o25,
                    n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2, v[n], to - from, slot
            }' "$floor_gaps"
    fi
} | tee "$GUI_OUT/table.txt"
