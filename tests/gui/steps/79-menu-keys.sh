# The menus from the keyboard, as in other programs on Linux: F10 opens the first menu, Alt with a
# menu's letter that menu, Alt pressed and released alone and then the letter too. File > Quit asks
# the quit question of the close button; Cancel keeps the program.
mk_close() { key Escape; sleep 0.1; key Escape; sleep 0.1; wait_gone 'MenuItem' '.' >/dev/null; }
# Starts from the page, not from a menu or the bar.
click_widget 'QToolButton' '^Keymap$'
sleep 0.2

key F10
wait_widget 'MenuItem' '^Save$' 5 >/dev/null || fail "F10 opened no File menu"
shot 79-f10-file-menu >/dev/null
mk_close

key alt+k
wait_widget 'MenuItem' '^Upload All$' 5 >/dev/null || fail "Alt+K opened no Keyboard menu"
mk_close

key alt
sleep 0.3
key h
wait_widget 'MenuItem' '^Check for Updates$' 5 >/dev/null || fail "Alt, then H opened no Help menu"
shot 79-alt-then-h >/dev/null
mk_close

key alt+f
wait_widget 'MenuItem' '^Quit$' 5 >/dev/null || fail "Alt+F opened no File menu with Quit"
click_widget 'MenuItem' '^Quit$'
wait_widget '^QLabel$' '^Are you sure you want to quit the application\?$' 10 >/dev/null || fail "File > Quit asked nothing"
shot 79-file-quit-question >/dev/null
click_widget '^QPushButton$' '^Cancel$' 5
wait_gone '^QLabel$' '^Are you sure you want to quit the application\?$' 5
assert_alive
wait_widget 'LayerKeyCell' '' 10 >/dev/null
