# Keyboard focus and enabling as a user meets them: Tab from layer chip 0 lands on a key cell (it
# used to jump to the picker's search box), a click on a pane item takes the focus with it, and on
# the device page turning Sleep off disables the sleep-time field, not only its slider.

# Rows of the last probe, without asking again (one probe answers several questions).
last_rows() { awk -F'\t' -v c="$1" -v t="${2:-}" '$1 ~ c && $3 ~ t' "$GUI_PROBE_DIR/widgets.tsv"; }
# The class of the focused widget (tab rows mark the current tab instead).
focused_class() { last_rows '.' | awk -F'\t' '$9 == 1 && $1 != "Tab" { print $1; exit }'; }
# The enabled column of the sleep-time field: the lowest number field of the device page (the
# probe lists widgets in no fixed order).
sleep_field() { last_rows '^QLineEdit$' | awk -F'\t' '$3 ~ /^[0-9]+$/ && (low == "" || $5 > low) { low = $5; on = $8 } END { print on }'; }
# Probes until the command $1 prints $2 (5 s).
probe_until() {
    for tries in $(seq 25); do
        probe
        [ "$($1)" = "$2" ] && return 0
        sleep 0.2
    done
    return 1
}

chip=$(find_widget '^korvane::CustomChoiceChip$' '^0$') || true
[ -n "$chip" ] || fail "no chip for layer 0"
# shellcheck disable=SC2086
click $(centre $chip)
key Tab
probe_until focused_class korvane::LayerKeyCell || fail "Tab from chip 0 went to $(focused_class), not a key cell"
shot 25-focused-key >/dev/null
key shift+Tab

click_widget '^QToolButton$' '^Device$'
wait_widget 'PageHeader' '^DEVICE CONFIG$' 10 >/dev/null
device_focused() { last_rows '^QToolButton$' '^Device$' | awk -F'\t' '$9 == 1 { print "yes"; exit }'; }
probe_until device_focused yes || fail "the focus stayed elsewhere after a click on the Device pane item ($(focused_class))"
[ "$(sleep_field)" = "1" ] || fail "the sleep-time field is not enabled while Sleep is on"
switch=$(last_rows 'QCheckBox' | awk -F'\t' '$2 == "sleepSwitch" { print $4, $5, $6, $7; exit }')
[ -n "$switch" ] || fail "no sleep switch on the device page"
# shellcheck disable=SC2086
click $(centre $switch)
probe_until sleep_field 0 || fail "with Sleep off the sleep-time field is still enabled"
shot 25-sleep-off >/dev/null
# shellcheck disable=SC2086
click $(centre $switch)
probe_until sleep_field 1 || fail "turning Sleep on again left the sleep-time field disabled"
click_widget '.' '^Keymap$'
wait_widget 'LayerKeyCell' '' 10 >/dev/null
assert_alive
