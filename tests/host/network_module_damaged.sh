#!/usr/bin/env bash
# KorvaneTool with a copy of its network module cut short stays up: the automatic update check,
# which loads the module, fails with the damage named in the log, and the program is still running
# after it and 10 s after its start. The loader would map the copy past its end and the whole
# program would die of SIGBUS inside it. Each cut runs in a folder of its own, all at once (offscreen).
# Usage: tests/host/network_module_damaged.sh <build-dir>
set -euo pipefail
bin=$(cd "$1" && pwd)/bin
work=$(mktemp -d)
pids=()
cleanup()
{
    local pid
    for pid in "${pids[@]}"; do
        if kill "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail()
{
    echo "damaged network module: FAIL: $*" >&2
    exit 1
}

# Where the module's last loadable segment ends: a copy one byte shorter is damaged too.
segments_end=0
while read -r type offset _ _ size _; do
    [ "$type" = LOAD ] && [ $((offset + size)) -gt "$segments_end" ] && segments_end=$((offset + size))
done < <(readelf -lW "$bin/libAppNetwork.so")
[ "$segments_end" -gt 0 ] || fail "no loadable segment in $bin/libAppNetwork.so"
cuts=(0 4096 16384 $((segments_end - 1)))

for bytes in "${cuts[@]}"; do
    dir=$work/cut-$bytes
    mkdir -p "$dir/home"
    cp "$bin/KorvaneTool" "$bin/libApp.so" "$dir/"
    head -c "$bytes" "$bin/libAppNetwork.so" >"$dir/libAppNetwork.so"
    (
        cd "$dir"
        exec env -i PATH=/usr/bin:/bin HOME="$dir/home" LANG=en_US.UTF-8 LANGUAGE=en QT_QPA_PLATFORM=offscreen \
            ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
            "$dir/KorvaneTool"
    ) >"$dir/console.txt" 2>&1 &
    pids+=($!)
done
started=$(date +%s)

# The update check's failure line of each run, then its process still there.
for i in "${!cuts[@]}"; do
    bytes=${cuts[$i]}
    dir=$work/cut-$bytes
    if [ "$bytes" -eq 0 ]; then
        reason="$dir/libAppNetwork.so is empty"
    else
        reason="$dir/libAppNetwork.so is damaged: it has $bytes bytes, but its "
    fi
    line=""
    for attempt in $(seq 600); do
        line=$(cat "$dir"/home/.local/share/Korvane/KorvaneTool/logs/*.log 2>/dev/null |
            sed 's/\x1b\[[0-9;]*m//g' | grep -F -m1 "The network module could not be loaded: $reason" || true)
        [ -n "$line" ] && break
        kill -0 "${pids[$i]}" 2>/dev/null || {
            wait "${pids[$i]}" && status=0 || status=$?
            fail "a copy of $bytes bytes: KorvaneTool ended (status $status) before the update check failed; $(tail -n 5 "$dir/console.txt")"
        }
        [ "$attempt" -lt 600 ] || fail "a copy of $bytes bytes: no update check failure within 60 s"
        sleep 0.1
    done
    kill -0 "${pids[$i]}" 2>/dev/null || fail "a copy of $bytes bytes: KorvaneTool ended after the update check failed"
    echo "$bytes bytes: the update check failed: ${line#*could not be loaded: }"
done

sleep $((started + 10 - $(date +%s) > 0 ? started + 10 - $(date +%s) : 0))
for i in "${!cuts[@]}"; do
    kill -0 "${pids[$i]}" 2>/dev/null || fail "a copy of ${cuts[$i]} bytes: KorvaneTool ended within 10 s of its start"
    if grep -q "\[FATAL\]" "$work/cut-${cuts[$i]}"/home/.local/share/Korvane/KorvaneTool/logs/*.log; then
        fail "a copy of ${cuts[$i]} bytes: the log has a fatal line"
    fi
done
echo "damaged network module: every copy failed the update check and KorvaneTool still runs 10 s after its start"
