# The key-action dialog's first frame keeps the window's pixels under its dimming instead of
# repainting the window: it must show what a live repaint of the window shows, also where something
# beneath changes as the dialog opens (opened with Enter, the key cell's focus ring goes). The
# window is widened and put back while the dialog stays open, which repaints everything beneath it,
# and the screen must be the same picture as at the first frame (the widget with the focus, a caret
# perhaps blinking in it, is left out). The first opening comes right after a wheel turn over the
# layer chips: X11 scrolls them within the server's copy of the window, where the pixels painted on
# the application's side still held the chips from before the turn, and the dialog showed those.
ff_window=$(xdotool search --name '^Korvane Tool$' | head -n1)
read -r ff_w ff_h < <(xdotool getwindowgeometry "$ff_window" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')

# Opens the dialog with the keys $3 after a click at "$2", then compares. A rectangle "x y w h" in $4,
# beside the card and left alone by the opening, must show under the dimming what it showed before.
ff_check()
{
    local name=$1 at=$2 keys=$3 still=${4:-} before first live focus changed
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
    if [ -n "$still" ]; then
        read -r sx sy sw sh <<<"$still"
        # Black at 30 % over it: each channel times 178/255, give or take the rounding.
        convert "$before" -crop "${sw}x${sh}+${sx}+${sy}" +repage -evaluate multiply 0.69804 "$GUI_OUT/76-$name-still-dimmed.png"
        convert "$first" -crop "${sw}x${sh}+${sx}+${sy}" +repage "$GUI_OUT/76-$name-still-first.png"
        changed=$(pixel_difference "$GUI_OUT/76-$name-still-dimmed.png" "$GUI_OUT/76-$name-still-first.png" -fuzz 1%)
        [ "$changed" = 0 ] || fail "opened $name, $changed pixels at $still under the dimming are not what was there before"
    fi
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

# Where the layer chips in view are, one line each.
ff_layer_chips() { widget_rows '^korvane::CustomChoiceChip$' '^[0-9]+$' | awk -F'\t' '{ print $3, $5 }' | sort -n; }

# Turns the wheel over the layer chips ($1: 4 up, 5 down) until they stand still.
ff_wheel_layers()
{
    local chips last=""
    for _ in $(seq 6); do
        chips=$(ff_layer_chips)
        [ "$chips" != "$last" ] || break
        last=$chips
        # shellcheck disable=SC2046
        move $(centre $ff_layers)
        xdotool click "$1"
        sleep 0.3
    done
}

ff_layers=$(wait_widget '^korvane::LayerIndexSelectView$' '' 5)
ff_chips_before=$(ff_layer_chips)
ff_wheel_layers 4
[ "$(ff_layer_chips)" != "$ff_chips_before" ] || fail "the wheel did not scroll the layer chips"
ff_cell=$(find_widgets '^korvane::LayerKeyCell$' | sort -n -k2 -k1 | sed -n 20p)
[ -n "$ff_cell" ] || fail "no key cell"
# shellcheck disable=SC2046
ff_check by-click "$(centre $ff_cell)" '' "$ff_layers"
ff_wheel_layers 5
[ "$(ff_layer_chips)" = "$ff_chips_before" ] || fail "the layer chips did not scroll back"
ff_chip=$(find_widget '^korvane::CustomChoiceChip$' '^0$') || true
[ -n "$ff_chip" ] || fail "no layer chip 0"
# shellcheck disable=SC2046
ff_check by-enter "$(centre $ff_chip)" 'Tab Return'
