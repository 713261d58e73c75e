# A key's dialog is built ahead while the pointer rests on the key. Clicked after a rest, the key
# opens a dialog that looks exactly as the one a click made straight after coming onto the key
# builds on the spot; Escape closes it and gives the focus back to the key.
ahead_cells=$(find_widgets '^korvane::LayerKeyCell$') || fail "the key cells could not be listed"
for n in 4 33; do
    # shellcheck disable=SC2046
    read -r ax ay <<<"$(centre $(echo "$ahead_cells" | sed -n "${n}p"))"
    for way in onTheClick ahead; do
        move 5 5
        sleep 0.3
        if [ "$way" = ahead ]; then
            move "$ax" "$ay"
            sleep 0.5
            xdotool click 1
        else
            # The press follows the move at once: nothing is built before it.
            xdotool mousemove --sync "$ax" "$ay" click 1
        fi
        wait_widget '^korvane::KeyActionDialog$' '' 5 >/dev/null
        sleep 0.5
        shot "61-dialog-$n-$way" >/dev/null
        key Escape
        wait_gone '^korvane::KeyActionDialog$' '' 5
        focused=$(widget_rows '^korvane::LayerKeyCell$' | awk -F'\t' '$9 == 1 { print $4, $5, $6, $7 }')
        [ "$focused" = "$(echo "$ahead_cells" | sed -n "${n}p")" ] ||
            fail "after Escape the focus is not on key $n ($way): ${focused:-none}"
    done
    ! images_differ "$GUI_OUT/61-dialog-$n-onTheClick.png" "$GUI_OUT/61-dialog-$n-ahead.png" 0 ||
        fail "the dialog of key $n built ahead looks other than the one built on the click"
done
move 5 5
assert_alive
