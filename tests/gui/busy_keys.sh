#!/usr/bin/env bash
# The busy overlay takes the keys as it takes the pointer. With a slow keyboard (30 ms an answer),
# Download All is started from the keyboard over a focused key cell; while "Communicating with
# Korvane" shows, Return, the arrows and Space open no key-action dialog behind it. Once it is done
# the focus is on the key cell again and Return opens the cell's dialog.
# Usage: tests/gui/busy_keys.sh [build-dir]     (screenshots land in <build-dir>/gui-busy-keys)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/dev}" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

export KORVANE_SIM_LATENCY_US=30000
GUI_OUT=$build/gui-busy-keys
gui_start "$build"
bk_focused() { probe; awk -F'\t' '$9 == 1 && $1 != "Tab" { print $1; exit }' "$GUI_PROBE_DIR/widgets.tsv"; }
bk_busy() { widget_rows '^korvane::LoadingPage$' | awk -F'\t' '$2 == "busyOverlay"' | grep -q .; }

click_widget 'LoadChoiceButton' '^Load from a keyboard$' 40
wait_widget 'PageHeader' '^KEYMAP$' 60 >/dev/null
for _ in $(seq 100); do bk_busy || break; sleep 0.2; done
wait_gone '.' '^Success!$' 15
# A key cell takes the focus from the keyboard: Tab until one has it.
for _ in $(seq 40); do
    [ "$(bk_focused)" = korvane::LayerKeyCell ] && break
    key Tab
done
[ "$(bk_focused)" = korvane::LayerKeyCell ] || fail "Tab reached no key cell (the focus is on $(bk_focused))"

key alt+k
wait_widget 'MenuItem' '^Download All$' 5 >/dev/null
key Down
key Return
wait_widget 'QPushButton' '^Download All$' 10 >/dev/null || fail "Download All asked nothing"
key Return
for _ in $(seq 50); do bk_busy && break; sleep 0.1; done
bk_busy || fail "no busy overlay after Download All"
key Return
key Right
key Return
key space
sleep 0.3
bk_busy || fail "the download ended before the keys were tried: the keyboard is not slow enough"
shot busy-keys-while-busy >/dev/null
[ -z "$(widget_rows 'KeyActionDialog')" ] || fail "a key behind the busy overlay opened the key-action dialog"
[ "$(bk_focused)" = korvane::LoadingPage ] || fail "the focus is on $(bk_focused) behind the busy overlay"

for _ in $(seq 150); do bk_busy || break; sleep 0.2; done
bk_busy && fail "the download did not end"
[ "$(bk_focused)" = korvane::LayerKeyCell ] || fail "after the download the focus is on $(bk_focused), not the key cell"
key Return
wait_widget 'KeyActionDialog' '' 10 >/dev/null || fail "Return on the key cell after the download opened nothing"
shot busy-keys-after >/dev/null
key Escape
wait_gone 'KeyActionDialog' '' 10
gui_finish
