#!/usr/bin/env bash
# Starts the real KorvaneTool with something the settings store must not read in place of its
# settings file: a FIFO (REFUSED_KIND=fifo, the default), a folder (folder), a file over 1 MB whose
# first entry is the dark theme (large), or a file the program may not read (unreadable, mode 0200)
# or not write (unwritable, mode 0400; root reads and writes past the mode bits, so for root these
# two are links to a kernel setting root may not read, or write). The home page says which file was
# not read, why, and that changes last until quit; the log has the warning; the settings page says
# so too, and Dark chosen there darkens the window with a log line that it is kept until quit only.
# The run ends with the quit question's "Yes": the program exits with 0 and the file is as it was.
# Usage: tests/gui/refused_settings.sh [build-dir]    (screenshots land in
# <build-dir>/gui-refused-settings-<kind>; GUI_LANG/GUI_LANGUAGE=ja run it in Japanese)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/dev}" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

refused_kind=${REFUSED_KIND:-fifo}
case $refused_kind in
fifo) refused_log_reason="a FIFO" ;;
folder) refused_log_reason="a folder" ;;
large) refused_log_reason="larger than 1 MB" ;;
unreadable) refused_log_reason="cannot be read: permission denied" ;;
unwritable) refused_log_reason="cannot be written: permission denied" ;;
*) echo "REFUSED_KIND is fifo, folder, large, unreadable or unwritable" >&2; exit 2 ;;
esac
if [[ ${GUI_LANGUAGE:-en} == ja* ]]; then
    refused_title='^設定ファイルを読み込めませんでした。$'
    refused_settings_pane='^アプリケーション設定$'
    refused_yes='^はい$'
else
    refused_title='^Your settings file was not read\.$'
    refused_settings_pane='^Application Settings$'
    refused_yes='^Yes$'
fi

# What lies at the path: kind, mode, inode, size, modification time, and the target of a link, the
# bytes of a file or the names in a folder.
refused_state()
{
    stat -c '%F %a %i %s %Y' "$refused_file"
    if [ -L "$refused_file" ]; then
        readlink "$refused_file"
    elif [ -d "$refused_file" ]; then
        ls -A "$refused_file"
    elif [ -f "$refused_file" ] && (: <"$refused_file") 2>/dev/null; then
        sha256sum <"$refused_file"
    fi
}

make_refused_file()
{
    refused_file=$GUI_WORK/home/.config/Korvane/KorvaneTool.conf
    mkdir -p "$(dirname "$refused_file")"
    case $refused_kind in
    fifo) mkfifo "$refused_file" ;;
    folder) mkdir "$refused_file" && echo mine >"$refused_file/note.txt" ;;
    large) { printf '[General]\nappTheme="{\\"themeMode\\":\\"dark\\"}"\n'; head -c 1048576 /dev/zero | tr '\0' '\n'; } >"$refused_file" ;;
    unreadable)
        printf '[General]\nappTheme="{\\"themeMode\\":\\"dark\\"}"\n' >"$refused_file"
        chmod 0200 "$refused_file"
        if (: <"$refused_file") 2>/dev/null; then
            rm "$refused_file"
            ln -s /proc/sys/vm/compact_memory "$refused_file"
        fi
        ;;
    unwritable)
        printf '[General]\nappTheme="{\\"themeMode\\":\\"dark\\"}"\n' >"$refused_file"
        chmod 0400 "$refused_file"
        if [ -w "$refused_file" ]; then
            rm "$refused_file"
            ln -s /proc/sys/kernel/ostype "$refused_file"
        fi
        ;;
    esac
    refused_before=$(refused_state)
}

GUI_OUT=${GUI_OUT:-$build/gui-refused-settings-$refused_kind}
# shellcheck disable=SC2034 # read by gui_launch
GUI_BEFORE_LAUNCH=make_refused_file
gui_start "$build"

# The home page: the notice names the file and the log has said why it was not read.
wait_widget '^QLabel$' "$refused_title" 40 >/dev/null || fail "no notice of the refused settings file on the home page"
widget_rows '^QLabel$' | awk -F'\t' '$2 == "settingsFileNoticeText"' | grep -qF "$refused_file" ||
    fail "the home page's notice does not name $refused_file"
sleep 0.5
shot refused-home >/dev/null
refused_warning="The settings file $refused_file was not read ($refused_log_reason): the defaults are used; changes to the settings last until quit, and the file is left as it is"
app_log | sed 's/\x1b\[[0-9;]*m//g' | grep -F "[WARN]" | grep -qF "$refused_warning" || fail "the log has no warning: $refused_warning"

# The settings page says it as well; Dark is taken for the session, and the log says it is not kept.
click_widget '.' "$refused_settings_pane"
wait_widget 'PageHeader' '^APPLICATION SETTINGS$' >/dev/null
wait_widget '^QLabel$' "$refused_title" 5 >/dev/null || fail "no notice of the refused settings file on the settings page"
sleep 0.3
refused_light=$(shot refused-settings)
theme_choose 3
refused_dark=$(shot refused-settings-dark)
images_differ "$refused_light" "$refused_dark" || fail "the settings page looks the same after choosing Dark"
app_log | sed 's/\x1b\[[0-9;]*m//g' | grep -F "[WARN]" |
    grep -qF "Stored appTheme is kept until quit only: the settings file $refused_file was not read" ||
    fail "choosing Dark logged no warning that it is not kept"

# Quit through the title row's close button and the question's "Yes".
refused_caption_y=$(widget_rows '.' | awk -F'\t' '$2 == "windowCaptionButtons" && !found { print $5; found = 1 }')
refused_close=$(widget_rows '^QToolButton$' | awk -F'\t' -v y="$refused_caption_y" '$2 == "close" && $5 == y && !found { print $4, $5, $6, $7; found = 1 }')
[ -n "$refused_close" ] || fail "no close button in the title row"
# shellcheck disable=SC2086
click $(centre $refused_close)
click_widget '^QPushButton$' "$refused_yes" 10
for _ in $(seq 100); do
    kill -0 "$GUI_APP_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$GUI_APP_PID" 2>/dev/null && fail "KorvaneTool did not quit after Yes"
refused_exit=0
wait "$GUI_APP_PID" || refused_exit=$?
[ "$refused_exit" -eq 0 ] || fail "KorvaneTool quit with exit code $refused_exit"
[ "$(refused_state)" = "$refused_before" ] || fail "the refused settings file changed: $(refused_state)"
if app_log | grep -F "[FATAL]" >&2; then
    fail "the log has a fatal line"
fi
gui_log "passed"
