#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `cmake --install --strip` does for a user, and starts
# the installed KorvaneTool from there on a clean HOME (offscreen): it must find App and its network
# module in the prefix and show the load page. The desktop entry must pass desktop-file-validate and
# the AppStream metadata appstreamcli validate, both named by the program's id.
# Usage: tests/host/install_test.sh <build-dir>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
pid=""
cleanup()
{
    if [ -n "$pid" ] && kill "$pid" 2>/dev/null; then
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail()
{
    echo "install test: FAIL: $*" >&2
    [ -f "$work/console.txt" ] && tail -n 20 "$work/console.txt" >&2
    exit 1
}
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream readelf:binutils; do
    command -v "${tool%%:*}" >/dev/null || fail "needs ${tool%%:*} (${tool#*:}; bash scripts/setup.sh installs it)"
done

id=com.korvane.KorvaneTool
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --strip >"$work/install.txt" 2>&1 \
    || fail "cmake --install --strip failed: $(cat "$work/install.txt")"
icons=share/icons/hicolor
for file in bin/KorvaneTool lib/korvane-tool/libApp.so lib/korvane-tool/libAppNetwork.so \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml $icons/scalable/apps/$id.svg \
    lib/udev/rules.d/70-korvane-keyboard.rules lib/udev/korvane-config-interface; do
    [ -f "$prefix/$file" ] || fail "$file is not installed: $(find "$prefix" -type f | sed "s|$prefix/||" | tr '\n' ' ')"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/$icons/${size}x$size/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}x$size icon"
    file "$icon" | grep -q "$size x $size" || fail "the ${size}x$size icon is $(file -b "$icon")"
done
[ -x "$prefix/bin/KorvaneTool" ] && [ -x "$prefix/lib/udev/korvane-config-interface" ] || fail "a program is not executable"
for binary in bin/KorvaneTool lib/korvane-tool/libApp.so lib/korvane-tool/libAppNetwork.so; do
    if readelf -S "$prefix/$binary" | grep -q -e '\.debug_' -e '\.symtab'; then
        fail "$binary is not stripped"
    fi
done

entry=$prefix/share/applications/$id.desktop
findings=$(desktop-file-validate "$entry" 2>&1) || fail "the desktop entry does not validate: $findings"
[ -z "$findings" ] || fail "desktop-file-validate has remarks: $findings"
grep -qx "Exec=$prefix/bin/KorvaneTool" "$entry" || fail "the desktop entry does not start the installed program: $(grep ^Exec "$entry")"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry names another icon: $(grep ^Icon "$entry")"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
# --no-net: the build machine may have no network; the addresses are not fetched.
findings=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "the AppStream metadata does not validate: $findings"
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream metadata has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the AppStream metadata launches another entry"

# The installed program alone: no App next to it, nothing of the build on its library path. The probe
# (from the build) lists what it shows.
probe=$work/probe
mkdir -p "$probe" "$work/home"
# A sanitized build: its runtime must come first in the preload list, and its options stay.
sanitizer=$(ldd "$build/bin/libkorvane_gui_probe.so" 2>/dev/null | awk '$1 ~ /^libasan\.so/ { print $3; exit }')
(
    cd "$work"
    exec env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=en_US.UTF-8 LANGUAGE=en QT_QPA_PLATFORM=offscreen \
        ${sanitizer:+ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}"} \
        KORVANE_GUI_PROBE_DIR="$probe" LD_PRELOAD="${sanitizer:+$sanitizer:}$build/bin/libkorvane_gui_probe.so" \
        "$prefix/bin/KorvaneTool"
) >"$work/console.txt" 2>&1 &
pid=$!

# Waits (20 s) until the probe lists a widget with this text; fails when the program ends.
wait_text()
{
    local i
    for i in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || fail "KorvaneTool ended"
        touch "$probe/request"
        sleep 0.1
        if [ ! -e "$probe/request" ] && awk -F'\t' -v t="$1" '$3 == t { found = 1 } END { exit !found }' "$probe/widgets.tsv"; then
            return 0
        fi
    done
    fail "no widget \"$1\" shown within 20 s"
}
wait_text "Load from a keyboard"
wait_text "Load from a backup file"
# Wayland finds the window's entry (name, icon) by the desktop file name.
desktop_name=$(cut -f1 "$probe/application.tsv")
[ "$desktop_name" = "$id" ] || fail "the program's desktop file name is \"$desktop_name\", not $id"

log=$(cat "$work"/home/.local/share/Korvane/KorvaneTool/logs/*.log 2>/dev/null) || fail "no log in the clean HOME"
grep -q "Logger started. Level.info" <<<"$log" || fail "the log has no start line"
# App came from the prefix; the first update check loads the network module from beside it.
grep -q " $prefix/lib/korvane-tool/libApp.so$" "/proc/$pid/maps" || fail "App was not loaded from the prefix"
for i in $(seq 200); do
    grep -q " $prefix/lib/korvane-tool/libAppNetwork.so$" "/proc/$pid/maps" && break
    log=$(cat "$work"/home/.local/share/Korvane/KorvaneTool/logs/*.log)
    if grep -q "network module could not be loaded" <<<"$log"; then
        fail "the installed App did not find its network module: $(grep -m1 'network module' <<<"$log")"
    fi
    [ "$i" -lt 200 ] || fail "the network module was not loaded within 20 s"
    sleep 0.1
done
log=$(cat "$work"/home/.local/share/Korvane/KorvaneTool/logs/*.log)
if grep -q "\[FATAL\]" <<<"$log"; then
    fail "the log has a fatal line"
fi
echo "install test: the installed KorvaneTool shows the load page"
