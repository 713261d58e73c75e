# The MACRO tab: macro 2 chosen, keys added, a step hovered and deleted with its own button, a string
# sequence inserted, and both dialogs opened and closed; Discard and the LAYER tab leave it as found.
macro_steps() { find_widgets 'MacroBindingItem' | wc -l; }
macro_expect_steps()
{
    local want=$1 i
    for i in $(seq 30); do
        [ "$(macro_steps)" -eq "$want" ] && return 0
        sleep 0.1
    done
    fail "the macro shows $(macro_steps) steps, not $want"
}

click_widget 'Tab' '^MACRO$'
click_widget 'CustomChoiceChip' '^2$'
macro_expect_steps 0
click_widget 'QPushButton' '^Add Key$'
click_widget 'QPushButton' '^Add Key$'
macro_expect_steps 2

# The pointer over the first step shows its delete button in place.
read -r sx sy sw sh <<<"$(find_widget 'MacroBindingItem')"
move $((sx + sw / 2)) $((sy + sh / 2))
sleep 0.3
delete_rect=$(widget_rows 'QToolButton' | awk -F'\t' '$2 == "macroStepDelete" { print $4, $5, $6, $7; exit }')
[ -n "$delete_rect" ] || fail "no delete button over the hovered step"
shot 50-macro-hover >/dev/null
# Across the other step and back: the buttons follow the pointer, nothing else changes.
read -r tx ty tw th <<<"$(find_widgets 'MacroBindingItem' | sed -n 2p)"
move $((tx + tw / 2)) $((ty + th / 2))
sleep 0.2
move $((sx + sw / 2)) $((sy + sh / 2))
sleep 0.2
assert_alive
# shellcheck disable=SC2086
click $(centre $delete_rect)
macro_expect_steps 1
[ -z "$(find_widget 'KeyActionDialog')" ] || fail "the delete button opened the key-action dialog"

click_widget 'QPushButton' '^Add String Sequence$'
wait_widget 'QPlainTextEdit' >/dev/null
type_text 'Hi!'
wait_widget 'Keycap' >/dev/null
shot 50-macro-string >/dev/null
# Keys, not the pointer, inside the dialog: the probe's rectangles of the overlay dialog's card can
# lag behind where the window manager put it.
key Tab
key space
wait_gone 'StringToKeyPressDialog'
macro_expect_steps 4

click_widget 'QPushButton' '^Add String Sequence$'
wait_widget 'QPlainTextEdit' >/dev/null
type_text 'no'
key Escape
wait_gone 'StringToKeyPressDialog'
macro_expect_steps 4

click_widget 'QPushButton' '^Settings$'
wait_widget 'QLabel' '^Macro Settings #2$' >/dev/null
shot 50-macro-settings >/dev/null
key Escape
wait_gone 'QLabel' '^Macro Settings #2$'
shot 50-macro-full >/dev/null
assert_alive

click_widget 'QToolButton' '^Discard$'
macro_expect_steps 0
click_widget 'Tab' '^LAYER$'
wait_widget 'LayerKeyCell' >/dev/null
