# The keyboard alone. With the update dialog open (the network is off: the check fails), ten Tabs
# keep the focus inside it and Space presses its own Cancel, nothing behind it: no operation runs,
# the page stays; opened again, Escape closes it. Then one key is changed from the keymap page to
# the upload without the pointer: Tab to a key cell, an arrow to the next one, Return opens its
# dialog, a new key typed into its key box, Apply, and Upload reached by Shift+Tab and pressed by
# Return. It runs last: the keyboard keeps the uploaded key.

ko_rows() { awk -F'\t' -v c="$1" -v t="${2:-}" '$1 ~ c && $3 ~ t' "$GUI_PROBE_DIR/widgets.tsv"; }
# Class, text and x of the focused widget in the last probe (tab rows mark the current tab).
ko_focused() { awk -F'\t' '$9 == 1 && $1 != "Tab" && !found { print $1 "\t" $3 "\t" $4; found = 1 }' "$GUI_PROBE_DIR/widgets.tsv"; }
ko_finished() { app_log | grep -c "Finished, " || true; }
# Tabs (at most $2; $3 the key, Tab by default) until the focused widget's class and text match
# $1 ("class<TAB>text").
ko_tab_to() {
    for _ in $(seq "$2"); do
        key "${3:-Tab}"
        probe
        ko_focused | awk -F'\t' -v want="$1" '{ split(want, w, "\t") } $1 ~ w[1] && $2 ~ w[2] { ok = 1 } END { exit !ok }' && return 0
    done
    return 1
}
ko_open_update_dialog() {
    click_widget 'MenuBarItem' '^Help$'
    click_widget 'MenuItem' '^Check for Updates$'
    wait_widget 'QLabel' '^Failed to fetch version information' 20 >/dev/null
}

ko_open_update_dialog
ko_before=$(ko_finished)
for _ in $(seq 10); do key Tab; done
probe
ko_shot=$(shot 98-update-dialog-ten-tabs)
echo "update dialog after ten Tabs: $ko_shot"
ko_focused | grep -q $'^QPushButton\tCancel' || fail "after ten Tabs the focus is on '$(ko_focused)', not the dialog's Cancel"
key space
wait_gone 'QLabel' '^Failed to fetch version information' 10 || fail "Space on the dialog's Cancel left it open"
sleep 0.5
[ "$(ko_finished)" = "$ko_before" ] || fail "an operation ran behind the update dialog"
wait_widget 'PageHeader' '^KEYMAP$' 5 >/dev/null || fail "the page behind the update dialog changed"
ko_open_update_dialog
key Escape
wait_gone 'QLabel' '^Failed to fetch version information' 10 || fail "Escape left the update dialog open"

ko_tab_to $'LayerKeyCell\t' 120 || fail "no key cell reached by Tab (the focus is on '$(ko_focused)')"
ko_from=$(ko_focused | cut -f3)
key Right
probe
ko_focused | grep -q 'LayerKeyCell' || fail "Right left the key cells for '$(ko_focused)'"
[ "$(ko_focused | cut -f3)" -gt "$ko_from" ] || fail "Right did not move to a key on the right"
key Return
wait_widget 'BehaviorTypeSelector' '' 10 >/dev/null
probe
ko_focused | grep -q 'BehaviorTypeSelector' || fail "the key-action dialog opened with the focus on '$(ko_focused)'"
# Alt and a letter, the key of a menu that is shut while the dialog is open, picks no type.
ko_type=$(ko_focused | cut -f2)
key alt+k
key alt+r
probe
[ "$(ko_focused | cut -f2)" = "$ko_type" ] || fail "Alt+K, Alt+R changed the type from $ko_type to $(ko_focused | cut -f2)"
ko_tab_to $'QLineEdit\t' 5 || fail "no key box reached by Tab in the key-action dialog"
type_text 'F13'
sleep 0.5
key Down
key Return
sleep 0.3
probe
[ "$(ko_rows '^QPushButton$' '^Apply$' | cut -f8 | head -n1)" = 1 ] || fail "choosing F13 in the key box left Apply disabled"
ko_shot=$(shot 98-key-action-by-keyboard)
ko_tab_to $'QPushButton\tApply' 10 || fail "Apply not reached by Tab"
key Return
wait_gone 'BehaviorTypeSelector' '' 10 || fail "Return on Apply left the key-action dialog open"
ko_before=$(ko_finished)
ko_tab_to $'QToolButton\t^Upload$' 150 shift+Tab || fail "Upload not reached by Tab (the focus is on '$(ko_focused)')"
key Return
for _ in $(seq 50); do
    [ "$(ko_finished)" != "$ko_before" ] && break
    sleep 0.2
done
[ "$(ko_finished)" != "$ko_before" ] || fail "Return on Upload uploaded nothing"
wait_widget '.' '^Success!$' 30 >/dev/null || fail "no success after the upload"
shot 98-uploaded-by-keyboard >/dev/null
wait_gone '.' '^Success!$' 15
assert_alive
