# Start-up reaches the home page, which shows the connected keyboard; "Load from a keyboard" loads the simulated keyboard's
# configuration and the keymap page shows its key cells.
wait_widget '.' '^Load from a keyboard$' 40 >/dev/null
assert_keyboard_status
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
