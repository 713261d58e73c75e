#!/usr/bin/env bash
# Starts KorvaneTool on a virtual display and saves what a person would see: the loading view
# while start-up runs, then the application. To keep the loading view up long enough to be seen,
# a small preloaded shim holds hid_init back for a moment; nothing else changes.
# Usage: scripts/screenshot.sh [out-dir] [build-dir]     (LANG/LANGUAGE pick the texts' language)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v import >/dev/null || { echo "needs ImageMagick's import (apt-get install imagemagick)" >&2; exit 1; }
out=${1:-build/screenshots}
build=${2:-build/dev}
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cat >"$work/slow_init.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>
int hid_init(void)
{
    usleep(4000 * 1000);
    int (*next)(void) = (int (*)(void))dlsym(RTLD_NEXT, "hid_init");
    return next ? next() : -1;
}
C
cc -shared -fPIC -o "$work/slow_init.so" "$work/slow_init.c" -ldl

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
preload="$work/slow_init.so"
[ -f "$build/bin/libkorvane_keyboard_sim.so" ] && preload="$preload:$PWD/$build/bin/libkorvane_keyboard_sim.so"
DISPLAY=$display HOME="$work/home" LD_PRELOAD="$preload" "$build/bin/KorvaneTool" >"$out/console.txt" 2>&1 &
app=$!
sleep 2
DISPLAY=$display import -window root "$out/1-loading.png"
sleep 4
DISPLAY=$display import -window root "$out/2-application.png"
cp "$work"/home/.local/share/*/*/logs/*.log "$out/" 2>/dev/null || true
echo "saved $out/1-loading.png and $out/2-application.png"
