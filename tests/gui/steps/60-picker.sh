# Key picker: "vol" finds the two volume keys, one of them is dragged onto a key cell with the
# real pointer and becomes that key; Escape during a drag changes nothing; Undo takes the edit back.

# Waits (5 s) until the cell's keycap tooltip matches the pattern.
wait_cell_tooltip()
{
    for _ in $(seq 50); do
        [[ "$(cell_tooltip "$1" "$2" "$3" "$4")" =~ $5 ]] && return 0
        sleep 0.1
    done
    return 1
}

click_widget 'KeyPickerSearchBox'
type_text vol
wait_widget 'CustomChoiceChip' '^Quantum \(2\)$' 10 >/dev/null
[ -n "$(find_widget 'CustomChoiceChip' '^ANSI \(0\)$')" ] || fail "the ANSI chip does not count 0 for vol"
click_widget 'CustomChoiceChip' '^Quantum \(2\)$'
sleep 0.3

# Wheel the group tree until the Volume Up key is inside the panel.
read -r px py pw ph <<<"$(wait_widget 'KeyPickerPanel' '' 5)"
source_rect=""
for _ in $(seq 30); do
    # Keys scrolled out of view are not listed.
    source_rect=$(widget_rows 'PickerKeycap' | awk -F'\t' '!found && $10 ~ /Volume Up/ { print $4, $5, $6, $7; found = 1 }')
    if [ -n "$source_rect" ]; then
        read -r sx sy sw sh <<<"$source_rect"
        [ $((sy + sh)) -lt $((py + ph - 20)) ] && [ "$sy" -gt $((py + 60)) ] && break
    fi
    move $((px + pw / 2)) $((py + ph - 40))
    xdotool click 5
    sleep 0.15
done
[ -n "$source_rect" ] || fail "no picker key with the Volume Up tooltip in view"
shot 60-picker-search-vol >/dev/null
read -r sx sy sw sh <<<"$source_rect"

# Two cells of the top row: the target of the drop and the target of the cancelled drag.
read -r tx ty tw th <<<"$(find_widgets 'LayerKeyCell' | sort -n -k2 -k1 | sed -n 2p)"
read -r cx cy cw ch <<<"$(find_widgets 'LayerKeyCell' | sort -n -k2 -k1 | sed -n 3p)"
before=$(cell_tooltip "$tx" "$ty" "$tw" "$th")
other_before=$(cell_tooltip "$cx" "$cy" "$cw" "$ch")
case "$before" in *"Volume Up"*) fail "the target cell already holds Volume Up" ;; esac

# A drag cancelled with Escape over a cell leaves it alone (no --clearmodifiers: it lets go of the button).
drag $((sx + sw / 2)) $((sy + sh / 2)) $((cx + cw / 2)) $((cy + ch / 2)) 16 'xdotool key Escape; sleep 0.2'
sleep 0.3
assert_alive
[ "$(cell_tooltip "$cx" "$cy" "$cw" "$ch")" = "$other_before" ] || fail "Escape did not cancel the drag"

# The real drop, with a look at the cell while the key is over it.
drag $((sx + sw / 2)) $((sy + sh / 2)) $((tx + tw / 2)) $((ty + th / 2)) 16 'shot 60-picker-drag-over >/dev/null'
assert_alive
wait_cell_tooltip "$tx" "$ty" "$tw" "$th" 'Volume Up' \
    || fail "the dropped key did not reach the cell (tooltip: $(cell_tooltip "$tx" "$ty" "$tw" "$th"))"
[ "$(cell_tooltip "$cx" "$cy" "$cw" "$ch")" = "$other_before" ] || fail "the drop changed another cell"
shot 60-picker-dropped >/dev/null

# Back to the state the next step expects: the edit undone, the search cleared, the model's tab.
click_widget '.' '^Undo$'
sleep 0.3
[ "$(cell_tooltip "$tx" "$ty" "$tw" "$th")" = "$before" ] || fail "Undo did not restore the cell"
click_widget 'KeyPickerSearchBox'
key ctrl+a BackSpace
wait_widget 'CustomChoiceChip' '^Quantum$' 10 >/dev/null
click_widget 'CustomChoiceChip' '^ANSI$'
sleep 0.2

# Narrow windows: the search row and the chips (wrapped onto a second line at the minimum) keep off
# the layer keyboard; the tab scrolls instead. The rows of the probe give the rectangles.
picker_window=$(xdotool search --name '^Korvane Tool$' | head -n1)
read -r _ _ picker_ww picker_wh < <(xdotool getwindowgeometry "$picker_window" |
    awk '/Geometry/ { split($2, s, "x"); print 0, 0, s[1], s[2] }')
picker_overlaps()
{
    { widget_rows 'KeyPickerSearchBox'; widget_rows 'CustomChoiceChip' | awk -F'\t' '$2 ~ /^keyPickerChip_/'
      echo "--"; widget_rows 'LayerKeyCell'; } | awk -F'\t' '
        $0 == "--" { cells = 1; next }
        !cells { n++; x[n] = $4; y[n] = $5; w[n] = $6; h[n] = $7; what[n] = $2; next }
        { for (i = 1; i <= n; i++)
              if ($4 < x[i] + w[i] && x[i] < $4 + $6 && $5 < y[i] + h[i] && y[i] < $5 + $7) {
                  print what[i] " over a key cell at " $4 "," $5; exit } }
        END { if (!n) print "no search row" }'
}
for picker_size in "560 $picker_wh" "400 700"; do
    # shellcheck disable=SC2086
    resize_window "$picker_window" $picker_size
    sleep 0.3
    wait_widget 'KeyPickerSearchBox' '' 5 >/dev/null
    picker_overlap=$(picker_overlaps)
    shot "60-picker-${picker_size%% *}" >/dev/null
    [ -z "$picker_overlap" ] || fail "at ${picker_size/ /x}: $picker_overlap"
done
resize_window "$picker_window" "$picker_ww" "$picker_wh"
sleep 0.5
