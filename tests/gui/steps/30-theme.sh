# On the settings page, switches the colour mode to "Dark" and back to "System" with real clicks
# on the combo box and its list; the window turns dark and light again. Ends on the keymap page.

# Mean brightness of a screenshot, 0 (black) to 1 (white).
theme_brightness() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }

click_widget '.' '^Application Settings$'
wait_widget 'PageHeader' '^APPLICATION SETTINGS$' >/dev/null
sleep 0.5
theme_light=$(shot 30-settings-light)
theme_choose 3
theme_dark=$(shot 30-settings-dark)
images_differ "$theme_light" "$theme_dark" || fail "the settings page looks the same after choosing Dark"
awk -v l="$(theme_brightness "$theme_light")" -v d="$(theme_brightness "$theme_dark")" 'BEGIN { exit !(d < l - 0.2) }' \
    || fail "choosing Dark did not darken the window"
# The keymap page's tab panel (layer chips, keyboard, picker) follows too: it used to stay light.
click_widget '.' '^Keymap$'
panel=$(wait_widget '^QTabWidget$' '' 10) || fail "no layer panel on the keymap page"
sleep 0.3
theme_keymap=$(shot 30-keymap-dark)
read -r px py pw ph <<<"$panel"
awk -v b="$(convert "$theme_keymap" -crop "${pw}x${ph}+${px}+${py}" -colorspace Gray -format '%[fx:mean]' info:)" \
    'BEGIN { exit !(b < 0.3) }' || fail "the keymap page's layer panel stayed light in the dark theme"
click_widget '.' '^Application Settings$'
wait_widget 'PageHeader' '^APPLICATION SETTINGS$' >/dev/null
sleep 0.3
theme_choose 1
theme_back=$(shot 30-settings-back)
images_differ "$theme_dark" "$theme_back" || fail "the settings page stayed dark after choosing System"
awk -v l="$(theme_brightness "$theme_light")" -v b="$(theme_brightness "$theme_back")" 'BEGIN { exit !(b > l - 0.05) }' \
    || fail "choosing System did not bring the light window back"
assert_alive
click_widget '.' '^Keymap$'
wait_widget 'LayerKeyCell' '' 10 >/dev/null
