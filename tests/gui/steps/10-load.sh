# Start-up reaches the home page; "Load from a keyboard" loads the simulated keyboard's
# configuration and the keymap page shows its key cells.
wait_widget '.' '^Load from a keyboard$' 40 >/dev/null
shot 10-home >/dev/null
click_widget '.' '^Load from a keyboard$'
wait_widget 'LayerKeyCell' '' 30 >/dev/null
sleep 0.5
shot 10-loaded >/dev/null
