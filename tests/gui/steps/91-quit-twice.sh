# The title row's close button asks whether to quit; a second close while the question is open,
# through the window manager (Alt+F4 under openbox), leaves the window and the question as they
# are. "Cancel" dismisses the question; ends on the keymap page as found.
quit_question='^Are you sure you want to quit the application\?$'
# The window of the process that the X server shows (the window manager's close takes it down).
quit_window_shown() { xdotool search --onlyvisible --pid "$GUI_APP_PID" >/dev/null 2>&1; }

quit_window_shown || fail "no window of KorvaneTool is shown before the close"
quit_caption_y=$(widget_rows '.' | awk -F'\t' '$2 == "windowCaptionButtons" && !found { print $5; found = 1 }')
quit_button=$(widget_rows '^QToolButton$' | awk -F'\t' -v y="$quit_caption_y" '$2 == "close" && $5 == y && !found { print $4, $5, $6, $7; found = 1 }')
[ -n "$quit_button" ] || fail "no close button in the title row"
# shellcheck disable=SC2086
click $(centre $quit_button)
wait_widget '^QLabel$' "$quit_question" 10 >/dev/null
key alt+F4
sleep 1
assert_alive
quit_window_shown || fail "the window went on a second close while the quit question was open"
wait_widget '^QLabel$' "$quit_question" 5 >/dev/null
shot 91-quit-second-close >/dev/null
click_widget '^QPushButton$' '^Cancel$' 5
wait_gone '^QLabel$' "$quit_question" 5
assert_alive
quit_window_shown || fail "the window went after Cancel"
wait_widget 'LayerKeyCell' '' 10 >/dev/null
