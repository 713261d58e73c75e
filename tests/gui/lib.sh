# Helpers for the GUI smoke test: a real KorvaneTool on a virtual X display, real X input (xdotool),
# and a preloaded probe that lists what is on screen. Sourced by smoke.sh; see README.md.

gui_log() { echo "gui smoke: [${SECONDS}s] $*" >&2; }

fail()
{
    gui_log "FAIL: $*"
    shot "failure" >/dev/null 2>&1 || true
    exit 1
}

gui_require()
{
    local tool
    for tool in Xvfb xdotool openbox import compare; do
        command -v "$tool" >/dev/null || fail "needs $tool (bash scripts/setup.sh installs it)"
    done
}

# Starts Xvfb, a window manager and KorvaneTool with the simulated keyboard and the probe.
# GUI_PRELOAD_EXTRA adds libraries to the preload; GUI_LAUNCH is a command put before the program
# (taskset, for one); GUI_SCREEN is the screen's size (default 1600x1000).
gui_start()
{
    local build=$1
    gui_require
    GUI_BUILD=$build
    GUI_WORK=$(mktemp -d)
    GUI_OUT=${GUI_OUT:-$build/gui-smoke}
    GUI_PROBE_DIR=$GUI_WORK/probe
    mkdir -p "$GUI_OUT" "$GUI_PROBE_DIR" "$GUI_WORK/home"
    # A runtime folder of the run's own: the keyboard's lock file is there, so runs side by side
    # (and a copy of the program open on the desktop) never wait for each other's keyboard.
    mkdir -m 700 "$GUI_WORK/runtime"
    rm -f "$GUI_OUT"/*.png
    trap gui_stop EXIT

    # Xvfb picks a free display itself, so parallel runs do not collide.
    Xvfb -displayfd 5 -screen 0 "${GUI_SCREEN:-1600x1000}x24" -nolisten tcp 5>"$GUI_WORK/display" >"$GUI_WORK/xvfb.log" 2>&1 &
    GUI_XVFB_PID=$!
    local i
    for i in $(seq 100); do
        [ -s "$GUI_WORK/display" ] && break
        sleep 0.05
    done
    [ -s "$GUI_WORK/display" ] || fail "Xvfb did not start: $(cat "$GUI_WORK/xvfb.log")"
    export DISPLAY=":$(head -n1 "$GUI_WORK/display")"
    openbox --sm-disable >"$GUI_WORK/openbox.log" 2>&1 &
    GUI_WM_PID=$!
    sleep 0.5
    gui_launch
}

# Starts KorvaneTool on the display of gui_start (again, after the last one has ended).
# GUI_BEFORE_LAUNCH names a function run first, with the home folder ($GUI_WORK/home) made.
gui_launch()
{
    local build=$GUI_BUILD
    # A run that needs something in the home folder before the start names a function that puts it there.
    [ -z "${GUI_BEFORE_LAUNCH:-}" ] || "$GUI_BEFORE_LAUNCH"
    # A sanitized build's AddressSanitizer runtime must come first in the preload list, before the
    # instrumented libraries preloaded here, or the program refuses to start.
    local sanitizer
    sanitizer=$(ldd "$build/bin/libkorvane_gui_probe.so" 2>/dev/null | awk '$1 ~ /^libasan\.so/ { print $3; exit }')
    # libxkbcommon-x11 copies the X server's names with strndup, bounded by their length and not
    # terminated; strict string checks read on to a terminator and call that an overflow.
    local asan_options=${ASAN_OPTIONS:-}
    [ -n "$sanitizer" ] && asan_options=${asan_options//strict_string_checks=1/strict_string_checks=0}
    (
        unset QT_QPA_PLATFORM
        export HOME="$GUI_WORK/home" XDG_CONFIG_HOME="$GUI_WORK/home/.config" \
            XDG_DATA_HOME="$GUI_WORK/home/.local/share" XDG_RUNTIME_DIR="$GUI_WORK/runtime" \
            LANG=${GUI_LANG:-en_US.UTF-8} LANGUAGE=${GUI_LANGUAGE:-en} \
            KORVANE_GUI_PROBE_DIR="$GUI_PROBE_DIR" ASAN_OPTIONS="$asan_options" \
            LD_PRELOAD="${sanitizer:+$sanitizer:}$build/bin/libkorvane_keyboard_sim.so:$build/bin/libkorvane_gui_probe.so${GUI_PRELOAD_EXTRA:+:$GUI_PRELOAD_EXTRA}"
        # shellcheck disable=SC2086
        exec ${GUI_LAUNCH:-} "$build/bin/KorvaneTool"
    ) >"$GUI_OUT/console.txt" 2>&1 &
    GUI_APP_PID=$!
    gui_log "KorvaneTool (pid $GUI_APP_PID) on display $DISPLAY, shots in $GUI_OUT"
}

# Ends KorvaneTool and starts it again as on a first start, with an empty home.
gui_relaunch()
{
    kill "$GUI_APP_PID" 2>/dev/null || true
    wait "$GUI_APP_PID" 2>/dev/null || true
    rm -rf "$GUI_WORK/home"
    mkdir -p "$GUI_WORK/home"
    gui_launch
}

gui_stop()
{
    local rc=$?
    if [ "$rc" -ne 0 ] && [ -n "${GUI_OUT:-}" ]; then
        gui_log "console of KorvaneTool:"
        tail -n 40 "$GUI_OUT/console.txt" >&2 || true
    fi
    cp "$GUI_WORK"/home/.local/share/*/*/logs/*.log "$GUI_OUT/" 2>/dev/null || true
    kill "${GUI_APP_PID:-}" 2>/dev/null || true
    sleep 0.2
    kill -9 "${GUI_APP_PID:-}" 2>/dev/null || true
    kill "${GUI_WM_PID:-}" "${GUI_XVFB_PID:-}" 2>/dev/null || true
    rm -rf "${GUI_WORK:?}"
}

assert_alive()
{
    kill -0 "$GUI_APP_PID" 2>/dev/null || { wait "$GUI_APP_PID"; fail "KorvaneTool ended (exit code $?)"; }
}

# The application's log files of this run, joined.
app_log() { cat "$GUI_WORK"/home/.local/share/*/*/logs/*.log 2>/dev/null || true; }

# Ends the run: the process must still be alive and its log free of fatal lines.
gui_finish()
{
    assert_alive
    if app_log | grep -F "[FATAL]" >&2; then
        fail "the log has a fatal line"
    fi
    gui_log "passed"
}

# Asks the probe for a fresh list of what is on screen (widgets.tsv: class, objectName, text,
# x, y, width, height, enabled, focused, tooltip, then x, y, width, height of the part that shows;
# menu entries as MenuItem/MenuBarItem, tabs as Tab).
probe()
{
    assert_alive
    touch "$GUI_PROBE_DIR/request"
    local i
    # 20 s: a busy machine (or a sanitized build) answers late, a blocked UI thread never does.
    for i in $(seq 800); do
        [ -e "$GUI_PROBE_DIR/request" ] || return 0
        sleep 0.025
    done
    fail "the probe did not answer (is the UI thread blocked?)"
}

# Rows of visible widgets whose class matches CLASS_RE and text matches TEXT_RE (extended regexes).
widget_rows()
{
    probe
    awk -F'\t' -v c="$1" -v t="${2:-}" '$1 ~ c && $3 ~ t' "$GUI_PROBE_DIR/widgets.tsv"
}

# "x y w h" of every matching widget, one a line.
find_widgets() { widget_rows "$@" | awk -F'\t' '{ print $4, $5, $6, $7 }'; }

# "x y w" of the shown page's header (every page but the load page has one): where a page shown
# whole and in its place has it. Waits up to 5 s.
page_header() { wait_widget '^korvane::PageHeader$' '' 5 | cut -d' ' -f1-3; }

# "x y w h" of the load page's body, which fills the page.
load_page_body() { widget_rows '^QWidget$' | awk -F'\t' '$2 == "configLoadPageBody" { print $4, $5, $6, $7 }'; }

# The load page's keyboard status shows the simulated US keyboard: its model and both unit chips.
assert_keyboard_status()
{
    wait_widget '^QLabel$' '^KORVANE_US$' 20 >/dev/null
    local chips
    chips=$(find_widgets '^korvane::UnitStatusChip$' | grep -c .) || true
    [ "$chips" -eq 2 ] || fail "$chips unit chips on the load page, not 2"
}

# Before anything is done, the log holds the logger's, locale and package lines, the update check's
# result (a failure here, with its error and stack lines) and nothing else: no warning, error or
# stack of a page nobody opened. The keycap font's warnings are allowed where setup could not
# install the font.
assert_plain_start_log()
{
    local complaints
    complaints=$(app_log | sed 's/\x1b\[[0-9;]*m//g' | awk '
        /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]+ / {
            if (($0 ~ /\[(WARN|ERROR|FATAL)\]/ || held != "") && $0 !~ /\[ERROR\] Failed to fetch latest\.json from: / &&
                $0 !~ /\[WARN\] The keycap font could not be loaded: /)
                print held $0
            held = ""
            next
        }
        { held = held $0 " | " }')
    [ -z "$complaints" ] || fail "the log of a plain start has more than the start and update check lines: $complaints"
}

# On the settings page, opens the colour mode box and clicks its entry number $1 (1 System, 2 Light, 3 Dark).
theme_choose() {
    local box
    box=$(widget_rows 'QComboBox$' | awk -F'\t' '$2 == "themeMode" && !found { print $4, $5, $6, $7; found = 1 }')
    [ -n "$box" ] || fail "no colour mode box on the settings page"
    # shellcheck disable=SC2086
    click $(centre $box)
    # The open list: System, Light and Dark, one row each.
    local list
    list=$(wait_widget 'QComboBoxPrivateContainer' '' 5) || fail "the colour mode list did not open"
    read -r lx ly lw lh <<<"$list"
    click $((lx + lw / 2)) $((ly + lh * (2 * $1 - 1) / 6))
    wait_gone 'QComboBoxPrivateContainer' '' 5 || fail "the colour mode list stayed open"
    sleep 0.5
}

# "x y w h" of the first matching widget; empty when there is none. Reads every row: a reader
# that stops early would end the writer with SIGPIPE, which pipefail turns into a failure.
find_widget() { widget_rows "$@" | awk -F'\t' 'NR == 1 { print $4, $5, $6, $7 }'; }

# "x y w h" of the first matching widget whose centre lies in its part that shows (a cell half
# scrolled out of view, listed in an order that changes from run to run, has its centre where a
# click lands on something else); empty when there is none.
find_clickable() {
    widget_rows "$@" | awk -F'\t' '!found {
        cx = $4 + int($6 / 2); cy = $5 + int($7 / 2)
        if (cx >= $11 && cx < $11 + $13 && cy >= $12 && cy < $12 + $14) { print $4, $5, $6, $7; found = 1 }
    }'
}

# Waits until a matching widget is visible and in its place (default 20 s) and prints its
# "x y w h". In its place: the same rectangle in two probes in a row, so a widget that a settling
# layout still moves (a dialog placing its card, a page whose card fills in) is not pointed at
# where it was a moment before; a click there lands beside it.
wait_widget()
{
    local seconds=${3:-20} rect last="" i
    for i in $(seq $((seconds * 10))); do
        rect=$(${GUI_FIND:-find_widget} "$1" "${2:-}")
        if [ -n "$rect" ] && [ "$rect" = "$last" ]; then
            echo "$rect"
            return 0
        fi
        last=$rect
        sleep 0.1
    done
    fail "no visible widget of class /$1/ with text /${2:-}/ in one place within ${seconds}s${last:+ (last at $last)}"
}

# Waits until no matching widget is visible.
wait_gone()
{
    local seconds=${3:-10} i
    for i in $(seq $((seconds * 10))); do
        [ -z "$(find_widget "$1" "${2:-}")" ] && return 0
        sleep 0.1
    done
    fail "widget of class /$1/ with text /${2:-}/ still visible after ${seconds}s"
}

# Resizes the X window $1 to $2 x $3 and waits (up to 10 s) until the application has taken the
# size: its main window has it in two probes in a row. On a busy machine the window manager and the
# application may take longer than any fixed pause, and a click aimed at the old layout lands
# elsewhere.
resize_window()
{
    local size last="" i
    xdotool windowsize "$1" "$2" "$3"
    for i in $(seq 100); do
        size=$(widget_rows '^korvane::host::MainWindow$' | awk -F'\t' 'NR == 1 { print $6 "x" $7 }')
        if [ "$size" = "$2x$3" ] && [ "$size" = "$last" ]; then
            return 0
        fi
        last=$size
        sleep 0.1
    done
    fail "the window did not take the size $2x$3 within 10s (last at ${size:-nothing})"
}

# Centre "x y" of an "x y w h" rectangle.
centre() { echo "$(($1 + $3 / 2)) $(($2 + $4 / 2))"; }

# --sync waits for the pointer to move, which never comes when it is already there (the wait then
# runs into xdotool's own time-out of many seconds).
move()
{
    local at
    at=$(xdotool getmouselocation | awk '{ sub("x:", "", $1); sub("y:", "", $2); print $1, $2 }')
    [ "$at" = "$1 $2" ] && return 0
    xdotool mousemove --sync "$1" "$2"
}

click()
{
    move "$1" "$2"
    sleep 0.05
    xdotool click 1
}

# Clicks the centre of the first matching widget that has its centre in view, once it stands still.
click_widget()
{
    local rect
    rect=$(GUI_FIND=find_clickable wait_widget "$1" "${2:-}" "${3:-20}")
    # shellcheck disable=SC2086
    click $(centre $rect)
}

# Presses, moves in small steps as a hand does, releases. A command given runs while the button is
# still down, once the drag has had time to show.
drag()
{
    local x1=$1 y1=$2 x2=$3 y2=$4 steps=${5:-12} held=${6:-} i
    move "$x1" "$y1"
    xdotool mousedown 1
    for i in $(seq "$steps"); do
        move $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))
        sleep 0.03
    done
    sleep 0.1
    if [ -n "$held" ]; then
        sleep 0.2
        eval "$held"
    fi
    xdotool mouseup 1
}

# The tooltip of the keycap inside a rectangle (X Y W H), a key cell's: the key it shows. The awk
# reads to the end: leaving early would break the pipe, and pipefail would end the run without a word.
cell_tooltip()
{
    widget_rows 'korvane::Keycap$' | awk -F'\t' -v x="$1" -v y="$2" -v w="$3" -v h="$4" \
        '!found && $4 >= x && $5 >= y && $4 + $6 <= x + w && $5 + $7 <= y + h { print $10; found = 1 }'
}

key() { xdotool key --clearmodifiers "$@"; }

type_text() { xdotool type --delay 40 -- "$1"; }

# Saves the whole screen as NAME.png in the output folder and prints its path.
shot()
{
    local path="$GUI_OUT/$1.png"
    import -window root "$path"
    echo "$path"
}

# Prints how many pixels differ between two image files (further arguments go to compare, e.g.
# -fuzz 5%). compare answers 1 when they differ, and an error is text, not a count: that fails here,
# so that a comparison that never ran cannot read as "no difference".
pixel_difference()
{
    local a=$1 b=$2 out
    shift 2
    out=$(compare -metric AE "$@" "$a" "$b" null: 2>&1) || true
    # Large counts come in exponent form (1.2e+06).
    [[ $out =~ ^[0-9.]+(e[+-]?[0-9]+)?$ ]] || fail "could not compare $a with $b: $out"
    awk -v n="$out" 'BEGIN { printf "%d\n", n }'
}

# Succeeds when the two images differ in more than MIN pixels (default 500).
images_differ()
{
    local pixels
    pixels=$(pixel_difference "$1" "$2") || exit 1
    [ "$pixels" -gt "${3:-500}" ]
}
