# A FIFO chosen as the backup file in File > Open ends the load at once with the error bar, while
# nothing ever writes to it; the keymap stays as it was and the busy overlay is gone.
# menus_file_dialog comes from 40-menus.sh (the steps share one shell).
fifo="$GUI_WORK/home/pipe-75.config"
rm -f "$fifo"
mkfifo "$fifo" || fail "cannot make the FIFO $fifo"
click_widget 'MenuBarItem' '^File$'
click_widget 'MenuItem' '^Open$'
menus_file_dialog "$fifo"
wait_widget 'QLabel' 'not a regular file' 10 >/dev/null || fail "no error bar for the FIFO"
shot 75-fifo-error >/dev/null
[ -n "$(widget_rows 'QLabel' '^A fatal error occurred\.$')" ] || fail "the FIFO's error bar has no title"
wait_gone '^korvane::LoadingPage$' '' 5 || fail "the busy overlay stayed after the FIFO's error"
[ -n "$(widget_rows 'LayerKeyCell')" ] || fail "the keymap is gone after the FIFO's error"
app_log | grep -F "Load file name is pipe-75.config" >/dev/null || fail "File > Open did not take the FIFO"
# The bar leaves after its 10 s; the next step starts without it.
wait_gone 'QLabel' 'not a regular file' 15
rm -f "$fifo"
