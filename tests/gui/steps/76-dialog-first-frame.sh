# The key-action dialog's first frame keeps the window's pixels under its dimming instead of
# repainting the window: it must show what a live repaint of the window shows, also where something
# beneath changes as the dialog opens (opened with Enter, the key cell's focus ring goes). The
# window is widened and put back while the dialog stays open, which repaints everything beneath it,
# and the screen must be the same picture as at the first frame (the widget with the focus, a caret
# perhaps blinking in it, is left out).
ff_window=$(xdotool search --name '^Korvane Tool$' | head -n1)
read -r ff_w ff_h < <(xdotool getwindowgeometry "$ff_window" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')

# Opens the dialog with the keys $2 after a click at "$1", then compares.
ff_check()
{
    local name=$1 at=$2 keys=$3 before first live focus changed
    # shellcheck disable=SC2086
    move $at
    # Until the screen stands still: a notice fading out would change beneath the dialog.
    for _ in $(seq 10); do
        sleep 0.5
        before=$(shot "76-$name-before")
        sleep 0.5
        images_differ "$before" "$(shot "76-$name-before-again")" 0 || break
    done
    xdotool click 1
    # shellcheck disable=SC2086
    [ -z "$keys" ] || key $keys
    wait_widget 'KeyActionDialog' '' 5 >/dev/null
    sleep 0.3
    first=$(shot "76-$name-first-frame")
    # All rows read (no early exit): the list is long, and a closed pipe fails the step.
    focus=$(widget_rows '.' | awk -F'\t' '$9 == 1 && $1 != "Tab" && !found { print $4, $5, $6, $7; found = 1 }')
    [ -n "$focus" ] || fail "nothing has the focus in the key-action dialog ($name)"
    resize_window "$ff_window" $((ff_w + 60)) "$ff_h"
    resize_window "$ff_window" "$ff_w" "$ff_h"
    sleep 0.5
    wait_widget 'KeyActionDialog' '' 5 >/dev/null
    live=$(shot "76-$name-live")
    read -r fx fy fw fh <<<"$focus"
    convert "$first" -fill black -draw "rectangle $fx,$fy $((fx + fw)),$((fy + fh))" "$GUI_OUT/76-$name-first-masked.png"
    convert "$live" -fill black -draw "rectangle $fx,$fy $((fx + fw)),$((fy + fh))" "$GUI_OUT/76-$name-live-masked.png"
    changed=$(compare -metric AE "$GUI_OUT/76-$name-first-masked.png" "$GUI_OUT/76-$name-live-masked.png" null: 2>&1 || true)
    [ "${changed:-1}" = 0 ] || fail "opened $name, the dialog's first frame differs from a live repaint in $changed pixels"
    key Escape
    wait_gone 'KeyActionDialog'
}

ff_cell=$(find_widgets '^korvane::LayerKeyCell$' | sort -n -k2 -k1 | sed -n 20p)
ff_chip=$(find_widget '^korvane::CustomChoiceChip$' '^0$') || true
[ -n "$ff_cell" ] && [ -n "$ff_chip" ] || fail "no key cell or layer chip 0"
# shellcheck disable=SC2046
ff_check by-click "$(centre $ff_cell)" ''
# shellcheck disable=SC2046
ff_check by-enter "$(centre $ff_chip)" 'Tab Return'
