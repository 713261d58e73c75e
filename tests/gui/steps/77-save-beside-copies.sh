# File > Save onto a configuration file with the user's own copies beside it replaces the chosen
# file and nothing else: mykeys.config.backup (a configuration, ten minutes old) and copies named
# like it stay byte for byte, and the save leaves no file of its own behind.
# menus_file_dialog and menus_wait_success come from 40-menus.sh (the steps share one shell).
save_folder="$GUI_WORK/home/save-77"
rm -rf "$save_folder"
mkdir -p "$save_folder"
save_target="$save_folder/mykeys.config"

click_widget 'MenuBarItem' '^File$'
click_widget 'MenuItem' '^Save$'
menus_file_dialog "$save_target"
menus_wait_success
grep -q '"toolVersion"' "$save_target" || fail "File > Save wrote no configuration to $save_target"
for copy in backup Before oldjis; do
    cp "$save_target" "$save_target.$copy"
done
: >"$save_target.emptyy"
touch -d '10 minutes ago' "$save_target".*
save_sums=$(cd "$save_folder" && sha256sum mykeys.config.*)

# The second save onto the same file, through the dialog's question whether to replace it.
click_widget 'MenuBarItem' '^File$'
click_widget 'MenuItem' '^Save$'
wait_widget 'QFileDialog' '' 10 >/dev/null
sleep 0.3
key ctrl+a
type_text "$save_target"
key Return
wait_widget 'QPushButton' '^&?Yes$' 10 >/dev/null
shot 77-replace-question >/dev/null
click_widget 'QPushButton' '^&?Yes$' 10
wait_gone 'QFileDialog' '' 10
wait_widget '.' '^Success!$' 30 >/dev/null
shot 77-saved-beside-copies >/dev/null
wait_gone '.' '^Success!$' 15
[ "$(app_log | grep -cF "Save to $save_target")" -eq 2 ] || fail "the second File > Save did not write $save_target"
[ "$(cd "$save_folder" && sha256sum mykeys.config.*)" = "$save_sums" ] ||
    fail "the save changed the copies beside the file: $(cd "$save_folder" && ls -A | tr '\n' ' ')"
save_entries=$(cd "$save_folder" && LC_ALL=C ls -A | tr '\n' ' ')
[ "$save_entries" = "mykeys.config mykeys.config.Before mykeys.config.backup mykeys.config.emptyy mykeys.config.oldjis " ] ||
    fail "the folder holds after the save: $save_entries"
app_log | grep -F "leftover of an interrupted save" >/dev/null && fail "the save took a copy for its own leftover"
rm -rf "$save_folder"
