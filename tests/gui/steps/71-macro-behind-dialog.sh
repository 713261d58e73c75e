# The key-action dialog of a macro step leaves the MACRO tab as it was: its chips, buttons and steps
# stay shown, and beside the card the tab is the same picture, only dimmed.
click_widget 'Tab' '^MACRO$'
click_widget 'CustomChoiceChip' '^3$'
click_widget 'QPushButton' '^Add Key$'
click_widget 'QPushButton' '^Add Key$'
wait_widget 'MacroBindingItem' >/dev/null
move 5 5
sleep 0.3
behind_before=$(shot 71-macro-before)
behind_step=$(find_widget 'MacroBindingItem')
# shellcheck disable=SC2086
click $(centre $behind_step)
wait_widget 'KeyActionDialog' '' 5 >/dev/null
move 5 5
sleep 0.5
behind_after=$(shot 71-macro-behind-dialog)
for what in 'CustomChoiceChip|^3$' 'QPushButton|^Add Key$' 'QPushButton|^Settings$' 'MacroBindingItem|'; do
    [ -n "$(find_widget "${what%%|*}" "${what#*|}")" ] || fail "${what%%|*} ${what#*|} is gone from behind the dialog"
done
read -r cx cy cw ch <<<"$(widget_rows '^QWidget$' | awk -F'\t' '$2 == "dialogCard" { print $4, $5, $6, $7; exit }')"
read -r tx ty tw th <<<"$(find_widget '^QTabWidget$')"
[ -n "${cw:-}" ] && [ -n "${tw:-}" ] || fail "no dialog card or tab widget to compare"
# The tab's parts left and right of the card, before (dimmed as the layer dims) and after.
for strip in "$((cx - tx))x${th}+${tx}+${ty}" "$((tx + tw - cx - cw))x${th}+$((cx + cw))+${ty}"; do
    [ "${strip%%x*}" -gt 0 ] || continue
    convert "$behind_before" -crop "$strip" +repage -fill black -colorize 30% "$GUI_OUT/71-strip-before.png"
    convert "$behind_after" -crop "$strip" +repage "$GUI_OUT/71-strip-after.png"
    changed=$(pixel_difference "$GUI_OUT/71-strip-before.png" "$GUI_OUT/71-strip-after.png" -fuzz 5%) || exit 1
    [ "$changed" -lt 200 ] || fail "beside the card, $changed pixels of the MACRO tab changed ($strip)"
done
key Escape
wait_gone 'KeyActionDialog'
click_widget 'QToolButton' '^Discard$'
wait_gone 'MacroBindingItem'
click_widget 'CustomChoiceChip' '^0$'
click_widget 'Tab' '^LAYER$'
wait_widget 'LayerKeyCell' >/dev/null
