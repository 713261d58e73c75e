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

# The steps from the keyboard: Tab from the buttons reaches the first, Right the second, Return
# opens its key-action dialog and Escape closes it, Delete removes the step.
macro_focused() { probe; awk -F'\t' '$9 == 1 && $1 != "Tab" { print $1, $4; exit }' "$GUI_PROBE_DIR/widgets.tsv"; }
for _ in $(seq 15); do
    key Tab
    macro_focused | grep -q 'MacroBindingItem' && break
done
read -r macro_class macro_x <<<"$(macro_focused)"
[ "$macro_class" = korvane::MacroBindingItem ] || fail "Tab reached no macro step (the focus is on $macro_class)"
key Right
read -r macro_class macro_next_x <<<"$(macro_focused)"
[ "$macro_class" = korvane::MacroBindingItem ] && [ "$macro_next_x" -gt "$macro_x" ] || fail "Right did not move to the next step ($macro_class at $macro_next_x)"
key Return
wait_widget 'KeyActionDialog' >/dev/null
shot 50-macro-step-by-keyboard >/dev/null
key Escape
wait_gone 'KeyActionDialog'
key Delete
macro_expect_steps 3

click_widget 'QPushButton' '^Settings$'
wait_widget 'QLabel' '^Macro Settings #2$' >/dev/null
sleep 0.3
shot 50-macro-settings >/dev/null
# The card is as tall as its content and centred: as much room above the title as below the tap
# section, and only the gaps of 16 and 8 between title and sections.
read -r lx ly _ lh <<<"$(find_widget 'EditMacroConfigDialog')"
read -r _ ty _ th <<<"$(find_widget 'QLabel' '^Macro Settings #2$')"
read -r _ wy _ wh <<<"$(find_widget 'MacroWaitTimeSection')"
read -r _ py _ ph <<<"$(find_widget 'MacroTapTimeSection')"
above=$((ty - ly)) below=$((ly + lh - py - ph)) gap1=$((wy - ty - th)) gap2=$((py - wy - wh))
if ((above - below > 3 || below - above > 3 || gap1 < 14 || gap1 > 18 || gap2 < 6 || gap2 > 10)); then
    fail "the settings card does not fit its content: $above above the title, $below below the sections, gaps $gap1 and $gap2"
fi
# A typed wait time, then the wait section's default button; a click beside the card closes it.
in_wait_section() { widget_rows "$@" | awk -F'\t' -v t="$wy" -v b="$((wy + wh))" '$5 >= t && $5 < b { print $4, $5, $6, $7; exit }'; }
# shellcheck disable=SC2046
click $(centre $(in_wait_section 'QLineEdit'))
key ctrl+a
type_text 40
key Return
[ -n "$(in_wait_section 'QLineEdit' '^40$')" ] || fail "the wait time box does not show 40"
# shellcheck disable=SC2046
click $(centre $(in_wait_section 'QPushButton' '^Set default values$'))
sleep 0.2
[ -n "$(in_wait_section 'QLineEdit' '^15$')" ] || fail "Set default values did not put 15"
click $((lx + 10)) $((ly + lh / 2))
wait_gone 'QLabel' '^Macro Settings #2$'
click_widget 'QPushButton' '^Settings$'
wait_widget 'QLabel' '^Macro Settings #2$' >/dev/null
key Escape
wait_gone 'QLabel' '^Macro Settings #2$'
shot 50-macro-full >/dev/null
assert_alive

click_widget 'QToolButton' '^Discard$'
macro_expect_steps 0
click_widget 'Tab' '^LAYER$'
wait_widget 'LayerKeyCell' >/dev/null
