# A picker key dragged with the real pointer: its image follows the pointer but lets it through, so
# the window under the pointer stays the application's (an image that catches the pointer made every
# move of the drag search the display's whole window tree). Escape ends the drag and changes nothing.
# Ends on the keymap page with the pointer off the keys.

wait_widget 'PageHeader' '^KEYMAP$' >/dev/null
read -r dsx dsy dsw dsh <<<"$(wait_widget 'PickerKeycap' '' 5)"
read -r dtx dty dtw dth <<<"$(find_widgets '^korvane::LayerKeyCell$' | sort -n -k2 -k1 | sed -n 4p)"
drag_window=$(xdotool search --onlyvisible --pid "$GUI_APP_PID" --name '^Korvane Tool$' | head -n1)
[ -n "$drag_window" ] || fail "no visible window of the application named Korvane Tool"
drag_before=$(cell_tooltip "$dtx" "$dty" "$dtw" "$dth")

# While the key is dragged: the image, a window of the picker key's size at the pointer above the
# application's, and the window under the pointer; then Escape.
look_at_the_drag()
{
    read -r px py <<<"$(xdotool getmouselocation | awk '{ sub("x:", "", $1); sub("y:", "", $2); print $1, $2 }')"
    drag_image=$(xwininfo -root -children | awk -v w="$dsw" -v h="$dsh" -v px="$px" -v py="$py" '
        $1 ~ /^0x/ && match($0, /[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+/) {
            split(substr($0, RSTART, RLENGTH), g, /[x+]/)
            if (g[1] == w && g[2] == h && px >= g[3] && px < g[3] + w && py >= g[4] && py < g[4] + h) { print $1; exit }
        }')
    under=$(xdotool getmouselocation --shell | awk -F= '$1 == "WINDOW" { print $2 }')
    xdotool key Escape
    sleep 0.2
}
drag $((dsx + dsw / 2)) $((dsy + dsh / 2)) $((dtx + dsw / 2)) $((dty + dsh / 2)) 12 look_at_the_drag
sleep 0.3
[ -n "$drag_image" ] || fail "no drag image of ${dsw}x${dsh} under the pointer during the drag"
# xdotool names the top window under the pointer: the application's own or the frame around it.
drag_frame=$(printf '%d' "$(xwininfo -children -id "$drag_window" | awk '/Parent window id:/ { print $4 }')")
[ "$under" = "$drag_window" ] || [ "$under" = "$drag_frame" ] \
    || fail "during the drag the pointer is over window $under, not the application's $drag_window (the image is $((drag_image)))"
[ "$(cell_tooltip "$dtx" "$dty" "$dtw" "$dth")" = "$drag_before" ] || fail "the cancelled drag changed the key"
move 5 5
sleep 0.2
