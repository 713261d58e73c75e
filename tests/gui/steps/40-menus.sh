# The menu bar in the window's title row: each menu opens with real clicks; File > Save writes a
# backup under the temporary HOME through Qt's file dialog, File > Open reads it back, a preset
# loads, and Keyboard > Download All brings the keyboard's configuration back. Then the window's
# bottom-right corner is dragged with the real pointer and the window's size follows; at 560 px
# the keymap command bar moves its last items into its more menu.

menus_close_all() { key Escape; sleep 0.1; key Escape; sleep 0.1; wait_gone 'MenuItem' '.' >/dev/null; }

# Waits for the info bar of the operation just started.
menus_wait_success()
{
    wait_widget '.' '^Success!$' 30 >/dev/null
    wait_gone '.' '^Success!$' 15
}

# Picks a file in Qt's file dialog: the whole path typed into its name field, then Return.
menus_file_dialog()
{
    wait_widget 'QFileDialog' '' 10 >/dev/null
    sleep 0.3
    key ctrl+a
    type_text "$1"
    key Return
    wait_gone 'QFileDialog' '' 10
}

# Each menu with what it holds.
for entry in 'File|^Save$' 'Keyboard|^Download All$' 'Window|^Minimize$' 'Help|^Check for Updates$'; do
    title=${entry%%|*}
    click_widget 'MenuBarItem' "^$title$"
    wait_widget 'MenuItem' "${entry#*|}" 5 >/dev/null
    shot "40-menu-$title" >/dev/null
    menus_close_all
done
[ -n "$(widget_rows 'MenuItem' '^Upload All$')" ] && fail "the Keyboard menu stayed open"

click_widget 'MenuBarItem' '^File$'
click_widget 'MenuItem' '^Preset$'
wait_widget 'MenuItem' '^macOS US$' 5 >/dev/null
shot 40-preset-submenu >/dev/null
menus_close_all

backup="$GUI_WORK/home/backup-40.config"
click_widget 'MenuBarItem' '^File$'
click_widget 'MenuItem' '^Save$'
menus_file_dialog "$backup"
menus_wait_success
[ -s "$backup" ] || fail "File > Save wrote no $backup"
grep -q '"toolVersion"' "$backup" || fail "the backup is no configuration file"

click_widget 'MenuBarItem' '^File$'
click_widget 'MenuItem' '^Open$'
menus_file_dialog "$backup"
menus_wait_success
app_log | grep -F "Load file name is backup-40.config" >/dev/null || fail "File > Open did not read the backup"

click_widget 'MenuBarItem' '^File$'
click_widget 'MenuItem' '^Preset$'
click_widget 'MenuItem' '^Windows US$' 5
menus_wait_success
app_log | grep -F "Successfully loaded and verified preset: Windows US" >/dev/null || fail "the preset did not load"

# Back to the keyboard's own configuration, through the confirmation.
click_widget 'MenuBarItem' '^Keyboard$'
click_widget 'MenuItem' '^Download All$'
# The dialog places its card over the window once shown: the click waits until it stands.
click_widget 'QPushButton' '^Download All$' 10
menus_wait_success
wait_widget 'LayerKeyCell' '' 10 >/dev/null

# Resizing by the bottom-right corner; the window system keeps the minimum of 400 x 700.
menus_window=$(xdotool search --name '^Korvane Tool$' | head -n1)
[ -n "$menus_window" ] || fail "no window named Korvane Tool"
menus_geometry() { xdotool getwindowgeometry "$menus_window" | awk '/Position/ { split($2, p, ","); x = p[1]; y = p[2] } /Geometry/ { split($2, s, "x"); print x, y, s[1], s[2] }'; }
read -r wx wy ww wh < <(menus_geometry)
corner_x=$((wx + ww - 3))
corner_y=$((wy + wh - 3))
drag "$corner_x" "$corner_y" $((corner_x + 120)) $((corner_y + 60))
sleep 0.5
read -r _ _ nw nh < <(menus_geometry)
[ $((nw - ww)) -ge 110 ] && [ $((nw - ww)) -le 130 ] && [ $((nh - wh)) -ge 50 ] && [ $((nh - wh)) -le 70 ] ||
    fail "dragging the corner by 120 x 60 made ${ww}x${wh} into ${nw}x${nh}"
shot 40-resized >/dev/null
drag $((wx + nw - 3)) $((wy + nh - 3)) $((wx + 100)) $((wy + 100))
sleep 0.5
read -r _ _ sw sh < <(menus_geometry)
[ "$sw" -eq 400 ] && [ "$sh" -eq 700 ] || fail "shrunk below the minimum: ${sw}x${sh}"

# At 560 px the keymap bar shows what fits; the rest is in its more menu.
resize_window "$menus_window" 560 "$wh"
sleep 0.3
menus_more=$(widget_rows 'QToolButton' '' | awk -F'\t' '$2 == "commandBarMore" { print $4, $5, $6, $7; exit }')
[ -n "$menus_more" ] || fail "no more button in the keymap bar at 560 px"
# shellcheck disable=SC2086
click $(centre $menus_more)
wait_widget 'MenuItem' '^Manufacture Reset$' 5 >/dev/null
shot 40-overflow-560 >/dev/null
menus_close_all

resize_window "$menus_window" "$ww" "$wh"
sleep 0.5
read -r _ _ rw rh < <(menus_geometry)
[ "$rw" -eq "$ww" ] && [ "$rh" -eq "$wh" ] || fail "the window did not return to ${ww}x${wh} (${rw}x${rh})"
[ -z "$(widget_rows 'QToolButton' '' | awk -F'\t' '$2 == "commandBarMore"')" ] || fail "the more button stayed at full width"
