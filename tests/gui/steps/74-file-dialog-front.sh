# File > Open's dialog belongs to the main window: the window system names the main window as its
# owner and a click on the main window leaves the dialog in front of it. It opens in the folder of
# the last backup (40-menus saved one in the home folder), not in the program's working folder.
# The main window, activated by that click, hands the keys on to the dialog: Escape cancels it.
# Alt+F4 then ends it (or, if the main window took it, Cancel leaves the dialog in front); the error
# bar of the cancelled load goes before the next step.
front_main=$(xdotool search --name '^Korvane Tool$' | head -n1)
[ -n "$front_main" ] || fail "no window named Korvane Tool"
# The top-level windows of the display, bottom to top.
front_stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
# Whether window $1 is above window $2.
front_above()
{
    front_stacking | awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" \
        '{ for (i = 1; i <= NF; ++i) { if ($i == a) pa = i; if ($i == b) pb = i } } END { exit !(pa && pb && pa > pb) }'
}
front_dialog_window()
{
    local id
    for id in $(xdotool search --onlyvisible --pid "$GUI_APP_PID" 2>/dev/null); do
        [ "$id" != "$front_main" ] && xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && { echo "$id"; return; }
    done
}
front_assert_in_front()
{
    front_above "$front_dialog" "$front_main" || fail "$1: the main window is over the file dialog ($(front_stacking))"
}

click_widget 'MenuBarItem' '^File$'
click_widget 'MenuItem' '^Open$'
wait_widget 'QFileDialog' '' 10 >/dev/null
sleep 0.3
front_dialog=$(front_dialog_window)
[ -n "$front_dialog" ] || fail "the Open dialog names no owner (WM_TRANSIENT_FOR)"
front_owner=$(xprop -id "$front_dialog" WM_TRANSIENT_FOR | awk '{ print $NF }')
[ "$((front_owner))" -eq "$front_main" ] || fail "the Open dialog is owned by $front_owner, not the main window $(printf '0x%x' "$front_main")"
front_assert_in_front "opened"
# It starts where the last backup went.
[ -n "$(widget_rows 'QComboBox' "^$GUI_WORK/home\$")" ] || fail "the Open dialog does not start in the last backup's folder $GUI_WORK/home"

# A click on the main window's pane, beside the dialog.
front_pane=$(widget_rows 'QToolButton' '^Home$' | awk -F'\t' 'NR == 1 { print $4, $5, $6, $7 }')
[ -n "$front_pane" ] || fail "no Home item in the pane"
# shellcheck disable=SC2086
click $(centre $front_pane)
sleep 0.5
front_assert_in_front "after a click on the main window"
# The window system activated the main window; it hands the keys on to the dialog in front.
front_active_is_dialog() {
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$front_dialog" ] && return 0
        sleep 0.1
    done
    return 1
}
front_active_is_dialog || fail "after a click on the main window the keys go to $(xdotool getactivewindow), not the Open dialog"
shot 74-file-dialog-after-click >/dev/null

# Alt+F4 with the Open dialog up: the window system closes the dialog, the active window, as
# Escape would; where the main window takes it instead, the quit question's Cancel leaves the
# dialog in front.
xdotool windowactivate --sync "$front_main" 2>/dev/null || true
key alt+F4
sleep 0.5
if [ -n "$(widget_rows '^QLabel$' '^Are you sure you want to quit the application\?$')" ]; then
    click_widget '^QPushButton$' '^Cancel$' 5
    sleep 0.5
    [ -n "$(widget_rows 'QFileDialog')" ] || fail "the Open dialog went with the quit question's Cancel"
    front_assert_in_front "after Alt+F4 and Cancel"
    shot 74-file-dialog-after-alt-f4 >/dev/null
    xdotool windowactivate --sync "$front_dialog" 2>/dev/null || true
    key Escape
fi
assert_alive
wait_gone 'QFileDialog' '' 10
[ -z "$(widget_rows '^QLabel$' '^Are you sure you want to quit the application\?$')" ] || fail "the quit question stayed"
wait_gone '^korvane::LoadingPage$' '' 10 || fail "the busy overlay stayed after the cancelled Open"
wait_gone 'QLabel' '^The file operation was canceled\.$' 15

# Once more: after a click on the main window, Escape reaches the dialog and cancels it.
click_widget 'MenuBarItem' '^File$'
click_widget 'MenuItem' '^Open$'
wait_widget 'QFileDialog' '' 10 >/dev/null
front_dialog=$(front_dialog_window)
# shellcheck disable=SC2086
click $(centre $front_pane)
front_active_is_dialog || fail "after a click on the main window the keys go to $(xdotool getactivewindow), not the Open dialog"
key Escape
wait_gone 'QFileDialog' '' 10 || fail "Escape after a click on the main window left the Open dialog open"
wait_gone '^korvane::LoadingPage$' '' 10 || fail "the busy overlay stayed after the cancelled Open"
wait_gone 'QLabel' '^The file operation was canceled\.$' 15
# What Qt's dialog saw went to a file of the program's own, not to the one all Qt programs share.
[ ! -e "$GUI_WORK/home/.config/QtProject.conf" ] || fail "the file dialogs wrote the settings file all Qt programs share"
[ -f "$GUI_WORK/home/.config/Korvane/KorvaneTool/QtProject.conf" ] || fail "the file dialogs kept what they saw nowhere of the program's own"
