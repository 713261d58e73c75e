# Visits every item of the navigation pane with real clicks, ending on the keymap page.
# Every page shows its header; the settings page stands where its early visit in 10-load.sh found
# it, and the load page still shows the keyboard after the polls and loads of the steps before.
for title in Home Device 'Application Settings' Keymap; do
    click_widget '.' "^$title\$"
    sleep 0.4
    assert_alive
    case $title in
    Home)
        [ "$(load_page_body)" = "$home_body" ] || fail "the load page is not in its place"
        assert_keyboard_status
        ;;
    'Application Settings')
        [ "$(page_header)" = "$header_rect" ] || fail "the settings page is not where its early visit found it"
        ;;
    *) page_header >/dev/null ;;
    esac
done
shot 90-pane-keymap >/dev/null
