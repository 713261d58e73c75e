# A double click on the empty part of the title row maximises the window, a second one restores it;
# a press dragged past the drag distance there still moves the window (by the way the pointer went
# after that distance), and a drag back returns it about where it was; then it is put back exactly.
dbl_main=$(xdotool search --name '^Korvane Tool$' | head -n1)
[ -n "$dbl_main" ] || fail "no window named Korvane Tool"
dbl_geometry() { xdotool getwindowgeometry "$dbl_main" | awk '/Position/ { split($2, p, ","); x = p[1]; y = p[2] } /Geometry/ { split($2, s, "x"); print x, y, s[1], s[2] }'; }
dbl_maximised() { xprop -id "$dbl_main" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_HORZ.*_NET_WM_STATE_MAXIMIZED_VERT\|_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ'; }
# A point of the row left of the caption buttons, right of the title.
dbl_point()
{
    local row buttons
    row=$(widget_rows '.' | awk -F'\t' '$2 == "rootTitleBar" && !found { print $4, $5, $6, $7; found = 1 }')
    buttons=$(widget_rows '.' | awk -F'\t' '$2 == "windowCaptionButtons" && !found { print $4, $5, $6, $7; found = 1 }')
    [ -n "$row" ] && [ -n "$buttons" ] || return 1
    read -r _ ry _ rh <<<"$row"
    read -r bx _ _ _ <<<"$buttons"
    echo $((bx - 30)) $((ry + rh / 2))
}
dbl_double_click() { move "$1" "$2"; sleep 0.1; xdotool click --repeat 2 --delay 120 1; }

read -r dx dy dw dh < <(dbl_geometry)
dbl_maximised && fail "the window starts maximised"
read -r px py < <(dbl_point) || fail "no empty part in the title row"
dbl_double_click "$px" "$py"
for _ in $(seq 50); do dbl_maximised && break; sleep 0.1; done
dbl_maximised || fail "a double click on the title row did not maximise the window"
sleep 0.5
read -r _ _ mw mh < <(dbl_geometry)
[ "$mw" -gt "$dw" ] || fail "maximised, the window is still ${mw}x${mh}"
shot 78-maximised >/dev/null

read -r px py < <(dbl_point) || fail "no empty part in the maximised title row"
dbl_double_click "$px" "$py"
for _ in $(seq 50); do dbl_maximised || break; sleep 0.1; done
dbl_maximised && fail "a second double click on the title row did not restore the window"
sleep 0.5
read -r rx ry rw rh < <(dbl_geometry)
[ "$rw" -eq "$dw" ] && [ "$rh" -eq "$dh" ] || fail "restored to ${rw}x${rh}, not ${dw}x${dh}"
shot 78-restored >/dev/null

# Dragging the row moves the window by the pointer's way, and back.
read -r px py < <(dbl_point) || fail "no empty part in the title row"
drag "$px" "$py" $((px + 80)) $((py + 40)) 10
sleep 0.5
read -r nx ny _ _ < <(dbl_geometry)
[ $((nx - rx)) -ge 60 ] && [ $((nx - rx)) -le 100 ] && [ $((ny - ry)) -ge 20 ] && [ $((ny - ry)) -le 60 ] ||
    fail "dragging the title row by 80 x 40 moved the window from $rx,$ry to $nx,$ny"
read -r px py < <(dbl_point) || fail "no empty part in the moved title row"
drag "$px" "$py" $((px - (nx - rx))) $((py - (ny - ry))) 10
sleep 0.5
read -r bx by _ _ < <(dbl_geometry)
[ $((bx - rx)) -ge -24 ] && [ $((bx - rx)) -le 24 ] && [ $((by - ry)) -ge -24 ] && [ $((by - ry)) -le 24 ] ||
    fail "dragged back to $bx,$by, not about $rx,$ry"
# The steps after this one find the pages where they were: the window goes back to its very place.
xdotool windowmove --sync "$dbl_main" "$rx" "$ry" 2>/dev/null || xdotool windowmove "$dbl_main" "$rx" "$ry"
sleep 0.5
read -r bx by _ _ < <(dbl_geometry)
[ "$bx" -eq "$rx" ] && [ "$by" -eq "$ry" ] || fail "the window did not go back to $rx,$ry ($bx,$by)"
if dbl_maximised; then fail "the drag maximised the window"; fi
