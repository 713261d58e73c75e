# Keyboard focus and enabling as a user meets them: Tab from layer chip 0 lands on a key cell (it
# used to jump to the picker's search box), a click on a pane item takes the focus with it, and on
# the device page turning Sleep off disables the sleep-time field, not only its slider.

# The class of the focused widget, as the probe saw it (tab rows mark the current tab instead).
focused_class() { widget_rows '.' | awk -F'\t' '$9 == 1 && $1 != "Tab" { print $1; exit }'; }

chip=$(find_widget '^korvane::CustomChoiceChip$' '^0$') || true
[ -n "$chip" ] || fail "no chip for layer 0"
# shellcheck disable=SC2086
click $(centre $chip)
sleep 0.2
key Tab
sleep 0.2
[ "$(focused_class)" = "korvane::LayerKeyCell" ] || fail "Tab from chip 0 went to $(focused_class), not a key cell"
shot 25-focused-key >/dev/null
key shift+Tab
sleep 0.1

click_widget '^QToolButton$' '^Device$'
wait_widget 'PageHeader' '^DEVICE CONFIG$' 10 >/dev/null
sleep 0.3
focus=$(widget_rows '^QToolButton$' '^Device$' | awk -F'\t' '$9 == 1 { print "yes"; exit }')
[ "$focus" = "yes" ] || fail "the focus stayed elsewhere after a click on the Device pane item ($(focused_class))"
sleep_field() { widget_rows '^QLineEdit$' | awk -F'\t' '$3 ~ /^[0-9]+$/ { last = $8 } END { print last }'; }
[ "$(sleep_field)" = "1" ] || fail "the sleep-time field is not enabled while Sleep is on"
switch=$(widget_rows 'QCheckBox' | awk -F'\t' '$2 == "sleepSwitch" { print $4, $5, $6, $7; exit }')
[ -n "$switch" ] || fail "no sleep switch on the device page"
# shellcheck disable=SC2086
click $(centre $switch)
sleep 0.3
[ "$(sleep_field)" = "0" ] || fail "with Sleep off the sleep-time field is still enabled"
shot 25-sleep-off >/dev/null
# shellcheck disable=SC2086
click $(centre $switch)
sleep 0.3
[ "$(sleep_field)" = "1" ] || fail "turning Sleep on again left the sleep-time field disabled"
click_widget '.' '^Keymap$'
wait_widget 'LayerKeyCell' '' 10 >/dev/null
assert_alive
