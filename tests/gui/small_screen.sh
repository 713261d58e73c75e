#!/usr/bin/env bash
# Starts the real KorvaneTool on a 1280x800 screen, smaller than its 1300x890 window: the window
# fits the screen, with its title row (menus, title, caption buttons) on it, so the user can reach
# the menus and close, move or resize the window.
# Usage: tests/gui/small_screen.sh [build-dir]     (screenshots land in <build-dir>/gui-small-screen)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/dev}" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

GUI_SCREEN=1280x800
GUI_OUT=$build/gui-small-screen
gui_start "$build"
wait_widget '.' '^Load from a keyboard$' 40 >/dev/null
sleep 0.5
shot small-screen-home >/dev/null

# The window as the X server has it: within the screen, as large as the screen.
small_window=$(xdotool search --onlyvisible --pid "$GUI_APP_PID" | head -n1)
[ -n "$small_window" ] || fail "no window of KorvaneTool is shown"
read -r wx wy ww wh < <(xdotool getwindowgeometry --shell "$small_window" |
    awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 } END { print x, y, w, h }')
gui_log "window at $wx,$wy, ${ww}x$wh"
[ "$wx" -ge 0 ] && [ "$wy" -ge 0 ] && [ $((wx + ww)) -le 1280 ] && [ $((wy + wh)) -le 800 ] ||
    fail "the window ($wx,$wy ${ww}x$wh) does not lie on the 1280x800 screen"
[ "$ww" -eq 1280 ] && [ "$wh" -eq 800 ] || fail "the window is ${ww}x$wh, not as large as the screen"

# Everything of the title row lies on the screen: the menu bar's entries and the caption buttons.
on_screen() { awk -F'\t' '{ if ($4 < 0 || $5 < 0 || $4 + $6 > 1280 || $5 + $7 > 800) bad = 1; n++ }
    END { exit !(n > 0 && !bad) }'; }
widget_rows '^MenuBarItem$' | on_screen || fail "a menu of the title row is not on the screen"
widget_rows '.' | awk -F'\t' '$2 == "windowCaptionButtons"' | on_screen || fail "the caption buttons are not on the screen"
gui_finish
