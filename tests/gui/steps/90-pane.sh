# Visits every item of the navigation pane with real clicks, ending on the keymap page.
for title in '^Home$' '^Device$' '^Application Settings$' '^Keymap$'; do
    click_widget '.' "$title"
    sleep 0.4
    assert_alive
done
shot 90-pane-keymap >/dev/null
