#!/usr/bin/env bash
# Cold start of KorvaneTool next to a bare Qt window of the same size, on a virtual X display:
# bench_startup_first_frame (to the root page's frame, and with --any-frame to the window's first
# frame) and bench_startup_bare_window run in turn, A B A B ..., each run a fresh process; per
# run its wall time (start to exit) and CPU time (user + system of the process and what it waited
# for), then the medians and the median of the ratios A/B taken pair by pair, so the ratio holds
# when the machine's speed drifts. A run that does not end with 0 (a crash, a missing display) is
# reported and left out of the figures, with its pair.
# Usage: bench/startup_vs_bare.sh [build-dir]
#   STARTUP_PAIRS=25    pairs per comparison
#   STARTUP_CPUS=0,1    pins the programs and the X server to these CPUs (taskset -c); unset: not pinned
#   STARTUP_WM=1        runs a window manager (openbox) on the display, as a desktop has
# Needs the targets bench_startup_first_frame, bench_startup_bare_window and korvane_keyboard_sim.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/dev}" && pwd)
pairs=${STARTUP_PAIRS:-25}
for program in bench_startup_first_frame bench_startup_bare_window libkorvane_keyboard_sim.so; do
    [ -e "$build/bin/$program" ] || { echo "no $build/bin/$program: build it first" >&2; exit 1; }
done

work=$(mktemp -d)
cleanup()
{
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home"
# Without -noreset the X server resets whenever its last client leaves, which here is at the end of
# every run: the next run's connection then races the reset, and Qt aborts when it cannot connect.
Xvfb -displayfd 5 -noreset -screen 0 1600x1000x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
if [ -n "${STARTUP_WM:-}" ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 0.5
fi
launch=()
if [ -n "${STARTUP_CPUS:-}" ]; then
    taskset -a -p -c "$STARTUP_CPUS" "$xvfb_pid" >/dev/null
    [ -n "${wm_pid:-}" ] && taskset -a -p -c "$STARTUP_CPUS" "$wm_pid" >/dev/null
    launch=(taskset -c "$STARTUP_CPUS")
fi
unset QT_QPA_PLATFORM
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_RUNTIME_DIR="$work" LD_PRELOAD="$build/bin/libkorvane_keyboard_sim.so"

compare()
{
    python3 - "$pairs" "$1" "$2" <<'EOF'
import os, shlex, statistics, subprocess, sys, time

pairs, a, b = int(sys.argv[1]), shlex.split(sys.argv[2]), shlex.split(sys.argv[3])

def run(command):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    return os.waitstatus_to_exitcode(status), wall, usage.ru_utime + usage.ru_stime

# One of each first, not counted: the files they read are then in the page cache for both.
run(a), run(b)
figures = {"A": [], "B": []}
failed = {"A": [], "B": []}
for _ in range(pairs):
    results = {"A": run(a), "B": run(b)}
    for name, (code, wall, cpu) in results.items():
        if code != 0:
            failed[name].append(code)
    if all(code == 0 for code, _, _ in results.values()):
        for name, (_, wall, cpu) in results.items():
            figures[name].append((wall, cpu))

print("A =", " ".join(a))
print("B =", " ".join(b))
for name in "AB":
    if failed[name]:
        print(f"{name}: {len(failed[name])} of {pairs} runs failed (exit codes, negative: signal): {failed[name]}")
if not figures["A"]:
    sys.exit("no pair of clean runs")
print(f"{len(figures['A'])} clean pairs      min     median        max")
def row(label, values):
    print(f"{label:<16} {min(values):9.4f} {statistics.median(values):10.4f} {max(values):10.4f}")
for index, kind in enumerate(("wall s", "cpu s")):
    for name in "AB":
        row(f"{name} {kind}", [f[index] for f in figures[name]])
    row(f"A/B {kind.split()[0]}", [fa[index] / fb[index] for fa, fb in zip(figures["A"], figures["B"])])
EOF
}

bare="${launch[*]} $build/bin/bench_startup_bare_window"
echo "== the root page's frame"
compare "${launch[*]} $build/bin/bench_startup_first_frame" "$bare"
echo "== the first frame"
compare "${launch[*]} $build/bin/bench_startup_first_frame --any-frame" "$bare"
