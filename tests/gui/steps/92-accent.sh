# Settings > Accent Color: System -> User Setting -> System with real clicks. The swatch turns the
# stored orange and then the system's accent again (it used to stay orange until a restart).
# Ends on the keymap page as found.

# Opens the accent mode box and clicks its entry number $1 (1 System, 2 User Setting).
accent_choose() {
    local box list
    box=$(widget_rows 'QComboBox$' | awk -F'\t' '$2 == "accentColorMode" && !found { print $4, $5, $6, $7; found = 1 }')
    [ -n "$box" ] || fail "no accent mode box on the settings page"
    # shellcheck disable=SC2086
    click $(centre $box)
    list=$(wait_widget 'QComboBoxPrivateContainer' '' 5)
    read -r lx ly lw lh <<<"$list"
    click $((lx + lw / 2)) $((ly + lh * (2 * $1 - 1) / 4))
    wait_gone 'QComboBoxPrivateContainer' '' 5
    sleep 0.5
}

# The colour at the centre of the accent swatch in screenshot $1, as RRGGBB.
accent_swatch() {
    local square
    square=$(widget_rows '.' | awk -F'\t' '$2 == "accentSquare" && !found { print $4, $5, $6, $7; found = 1 }')
    [ -n "$square" ] || fail "no accent swatch on the settings page"
    read -r sx sy sw sh <<<"$square"
    convert "$1" -crop "1x1+$((sx + sw / 2))+$((sy + sh / 2))" -format '%[hex:p{0,0}]' info: | cut -c1-6
}

click_widget '.' '^Application Settings$'
wait_widget 'PageHeader' '^APPLICATION SETTINGS$' >/dev/null
sleep 0.5
accent_system=$(accent_swatch "$(shot 92-accent-system)")
[ "$accent_system" != "F7630C" ] || fail "the system's accent is the manual orange already"
accent_choose 2
accent_manual=$(accent_swatch "$(shot 92-accent-user-setting)")
[ "$accent_manual" = "F7630C" ] || fail "the swatch reads $accent_manual under User Setting, not the stored orange"
accent_choose 1
accent_back=$(accent_swatch "$(shot 92-accent-system-again)")
[ "$accent_back" = "$accent_system" ] || fail "back on System the swatch reads $accent_back, not the system's $accent_system"
click_widget '.' '^Keymap$'
wait_widget 'LayerKeyCell' '' 10 >/dev/null
