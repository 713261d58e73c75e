# At the window's smallest size (400 x 700) the key-action dialog of a key cell, and the macro
# settings and string dialogs, lay their content out no wider than its view: nothing lies beside
# the card, and no sideways scroll is needed. The content used to be laid out 516 px wide.
fit_window=$(xdotool search --name '^Korvane Tool$' | head -n1)
read -r _ _ fit_ww fit_wh < <(xdotool getwindowgeometry "$fit_window" | awk '/Geometry/ { split($2, s, "x"); print 0, 0, s[1], s[2] }')
resize_window "$fit_window" 400 700
sleep 0.3

# Fails unless the scroll area named $1 shows its page ($2) no wider than itself and every widget
# of the dialog's own classes or names ($3; the page behind it is listed too) lies within the area's sides.
fit_check()
{
    local rows
    rows=$(widget_rows '.')
    awk -F'\t' -v view="$1" -v page="$2" -v own="$3" '
        $2 == view && !v { vx = $4; vw = $6; v = 1 }
        $2 == page && !p { px = $4; pw = $6; py = $5; ph = $7; p = 1 }
        $1 ~ own || $2 ~ own { n++; x[n] = $4; y[n] = $5; w[n] = $6; what[n] = $1 " " $3 }
        END {
            if (!v || !p) { print "no " view " with its page " page; exit }
            if (pw > vw) { print "the content is laid out " pw " px wide in a view of " vw; exit }
            for (i = 1; i <= n; i++)
                if (y[i] >= py && y[i] < py + ph && x[i] >= px && x[i] < px + pw && x[i] + w[i] > vx + vw) {
                    print what[i] " reaches " x[i] + w[i] " beside a view ending at " vx + vw; exit }
        }' <<<"$rows"
}

click_widget 'LayerKeyCell'
wait_widget 'KeyActionDialog' '' 5 >/dev/null
sleep 0.5
shot 70-key-dialog-400 >/dev/null
fit=$(fit_check keyActionScroll keyActionContent \
    'keyActionKeycapRow|MiniKeyboardMap|BehaviorTypeSelector|BehaviorParameterEditor|KeyField|ModifierSelector|KeycodeSuggestBox')
[ -z "$fit" ] || fail "key-action dialog at 400x700: $fit"
key Escape
wait_gone 'KeyActionDialog'

click_widget 'Tab' '^MACRO$'
click_widget 'QPushButton' '^Settings$'
wait_widget 'QLabel' '^Macro Settings #' 5 >/dev/null
sleep 0.5
shot 70-macro-settings-400 >/dev/null
fit=$(fit_check macroSettingsScroll macroSettingsContent 'MacroWaitTimeSection|MacroTapTimeSection|NumberInputRow|LabelFieldRow')
[ -z "$fit" ] || fail "macro settings dialog at 400x700: $fit"
key Escape
wait_gone 'EditMacroConfigDialog'

click_widget 'QPushButton' '^Add String Sequence$'
wait_widget 'QPlainTextEdit' >/dev/null
type_text 'Hello, world!'
wait_widget 'Keycap' >/dev/null
sleep 0.3
shot 70-string-400 >/dev/null
fit=$(fit_check stringToKeyPressScroll stringToKeyPressContent 'QPlainTextEdit|stringKeyPressRow')
[ -z "$fit" ] || fail "string dialog at 400x700: $fit"
key Escape
wait_gone 'StringToKeyPressDialog'

click_widget 'Tab' '^LAYER$'
resize_window "$fit_window" "$fit_ww" "$fit_wh"
sleep 0.5
assert_alive
