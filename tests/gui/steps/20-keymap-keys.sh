# The layer keyboard under the real pointer: moves across every key cell of two layers, clicks keys
# and checks that each click opened the key's dialog, cancels it (Escape, then "Cancel"), and selects
# every layer by its chip. Hovering keys used to end the process; clicks used to open nothing.

# Moves the pointer onto the centre of every key cell now shown, one after another.
sweep_key_cells()
{
    local rects rect count=0
    rects=$(find_widgets '^korvane::LayerKeyCell$') || fail "the key cells could not be listed"
    while read -r rect; do
        [ -n "$rect" ] || continue
        # shellcheck disable=SC2086
        move $(centre $rect)
        count=$((count + 1))
    done <<<"$rects"
    [ "$count" -gt 50 ] || fail "only $count key cells to move across"
    assert_alive
}

# Clicks the chip of layer $1, scrolling the layer selector until the chip is inside it.
select_layer()
{
    local box chip tries
    box=$(wait_widget '^korvane::LayerIndexSelectView$' '' 5)
    read -r bx by bw bh <<<"$box"
    for tries in $(seq 12); do
        chip=$(find_widget '^korvane::CustomChoiceChip$' "^$1\$")
        [ -n "$chip" ] || fail "no chip for layer $1"
        read -r cx cy cw ch <<<"$chip"
        if [ "$cy" -ge "$by" ] && [ $((cy + ch)) -le $((by + bh)) ]; then
            click $((cx + cw / 2)) $((cy + ch / 2))
            sleep 0.2
            assert_alive
            return 0
        fi
        move $((bx + bw / 2)) $((by + bh / 2))
        # Wheel up (4) shows higher layers, wheel down (5) lower ones.
        if [ "$cy" -lt "$by" ]; then xdotool click 4; else xdotool click 5; fi
        sleep 0.1
    done
    fail "the chip of layer $1 never came into view"
}

sweep_key_cells
select_layer 1
sweep_key_cells
select_layer 0

cells=$(find_widgets '^korvane::LayerKeyCell$') || fail "the key cells could not be listed"
move 5 5
sleep 0.3
before=$(shot 20-keys-idle)
for n in 1 30 60; do
    rect=$(echo "$cells" | sed -n "${n}p")
    # shellcheck disable=SC2086
    click $(centre $rect)
    wait_widget '^korvane::KeyActionDialog$' '' 5 >/dev/null
    sleep 0.3
    opened=$(shot "20-key-dialog-$n")
    [ "$(pixel_difference "$before" "$opened")" -gt 5000 ] || fail "a click on key $n changed nothing on screen"
    if [ "$n" -eq 1 ]; then
        key Escape
    else
        click_widget '^QPushButton$' '^Cancel$' 5
    fi
    wait_gone '^korvane::KeyActionDialog$' '' 5
    assert_alive
done

layers=$(widget_rows '^korvane::CustomChoiceChip$' '^[0-9]+$' | awk -F'\t' '{ print $3 }' | sort -n) ||
    fail "the layer chips could not be listed"
[ "$(echo "$layers" | wc -l)" -ge 2 ] || fail "fewer than two layer chips"
for layer in $layers; do
    select_layer "$layer"
done
select_layer 0
shot 20-keys-done >/dev/null
