# The real pointer rests on a layer key: its tooltip window comes up at once, and the window icon
# every new window carries to the X server holds only small sizes (a 200 px icon cost each tooltip
# about 9 ms). Ends on the keymap page with the pointer off the keys.

wait_widget 'PageHeader' '^KEYMAP$' >/dev/null
# shellcheck disable=SC2046
move $(centre $(find_widgets '^korvane::LayerKeyCell$' | sort -n -k2 -k1 | sed -n 5p))
wait_widget '^QTipLabel$' '.' 5 >/dev/null
shot 93-key-tooltip >/dev/null

window=$(xdotool search --onlyvisible --pid "$GUI_APP_PID" --name '^Korvane Tool$' | head -n1)
[ -n "$window" ] || fail "no visible window of the application named Korvane Tool"
sizes=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -dc '0-9 x\n' | sort -u)
[ -n "$sizes" ] || fail "the window carries no icon"
while read -r width _ height; do
    [ "$width" -le 64 ] && [ "$height" -le 64 ] || fail "the window icon holds a ${width}x${height} size"
done <<<"$sizes"

move 5 5
wait_gone '^QTipLabel$' '' 10
