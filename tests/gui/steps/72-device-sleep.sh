# The device page's header stands where the keymap page's does. A configuration with sleep off,
# uploaded and downloaded again: the next visit of the device page shows the Sleep card closed (it
# used to stay open from the page's first build); with sleep on again the next visit opens it.
sleep_row() { widget_rows 'NumberInputRow' | awk -F'\t' '$2 == "sleepTimeRow" { print "shown"; exit }'; }
sleep_switch() { widget_rows 'QCheckBox' | awk -F'\t' '$2 == "sleepSwitch" { print $4, $5, $6, $7; exit }'; }
read -r kx ky _ <<<"$(page_header)"
click_widget '^QToolButton$' '^Device$'
wait_widget 'PageHeader' '^DEVICE CONFIG$' 10 >/dev/null
sleep 0.3
read -r dx dy _ <<<"$(page_header)"
[ "$kx $ky" = "$dx $dy" ] || fail "the KEYMAP header stands at $kx,$ky, the DEVICE CONFIG header at $dx,$dy"
[ -n "$(sleep_row)" ] || fail "with sleep on the Sleep card is closed"

for want in off on; do
    # shellcheck disable=SC2046
    click $(centre $(sleep_switch))
    sleep 0.3
    click_widget 'QToolButton' '^Upload$'
    menus_wait_success
    click_widget 'QToolButton' '^Download$'
    menus_wait_success
    click_widget '^QToolButton$' '^Keymap$'
    wait_widget 'LayerKeyCell' '' 10 >/dev/null
    click_widget '^QToolButton$' '^Device$'
    wait_widget 'PageHeader' '^DEVICE CONFIG$' 10 >/dev/null
    sleep 0.3
    shot "72-device-sleep-$want" >/dev/null
    case $want in
    off) [ -z "$(sleep_row)" ] || fail "after a load with sleep off the Sleep card is open" ;;
    on) [ -n "$(sleep_row)" ] || fail "after a load with sleep on the Sleep card is closed" ;;
    esac
done
click_widget '^QToolButton$' '^Keymap$'
wait_widget 'LayerKeyCell' '' 10 >/dev/null
