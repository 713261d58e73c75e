# Start-up reaches the home page, which shows the connected keyboard; "Load from a keyboard" loads the simulated keyboard's
# configuration and the keymap page shows its key cells.
first_place=$(wait_widget '.' '^Load from a keyboard$' 40)
assert_keyboard_status
# The keyboard's status fills the room kept for it: the button is where it was when it first showed.
[ "$(find_widget '.' '^Load from a keyboard$')" = "$first_place" ] ||
    fail "\"Load from a keyboard\" moved from $first_place to $(find_widget '.' '^Load from a keyboard$') when the status arrived"
assert_plain_start_log
# Up to here no image was read by its name alone: that loads every image plug-in of the system
# (svg, gif, jpeg, ico and their libraries) to ask each about the file, before the first frame.
plugins=$(grep -o '/qt6/plugins/imageformats/[^ ]*' "/proc/$GUI_APP_PID/maps" | sort -u || true)
[ -z "$plugins" ] || fail "image plug-ins were loaded at start: ${plugins//$'\n'/ }"
home_body=$(load_page_body)
[ -n "$home_body" ] || fail "no load page body"
shot 10-home >/dev/null
# Right after start the pages not visited yet are being built ahead: a visit then shows the page
# whole and in its place, as a later visit does (90-pane.sh compares that one with this).
click_widget '.' '^Application Settings$'
header_rect=$(page_header)
read -r _ _ header_width <<<"$header_rect"
[ "$header_width" -gt 600 ] || fail "the settings page, visited early, shows a header $header_width px wide"
shot 10-settings-early >/dev/null
click_widget '.' '^Home$'
wait_gone '^korvane::PageHeader$' '' 5
[ "$(load_page_body)" = "$home_body" ] || fail "the load page is not in its place after an early visit"
click_widget '.' '^Load from a keyboard$'
wait_widget 'LayerKeyCell' '' 30 >/dev/null
sleep 0.5
shot 10-loaded >/dev/null
