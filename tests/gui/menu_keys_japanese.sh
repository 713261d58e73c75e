#!/usr/bin/env bash
# The menus from the keyboard in Japanese, whose titles hold no letter of their own: Alt with a
# menu's letter opens that menu on its first entry, and Return runs it, as in English. Alt+H then
# Return asks for updates; Alt pressed and released alone, F and Return opens the Open dialog.
# Usage: tests/gui/menu_keys_japanese.sh [build-dir]     (screenshots land in <build-dir>/gui-menu-keys-ja)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/dev}" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

GUI_LANG=ja_JP.UTF-8
GUI_LANGUAGE=ja
GUI_OUT=$build/gui-menu-keys-ja
gui_start "$build"
wait_widget 'MenuBarItem' '^ヘルプ$' 40 >/dev/null
wait_widget '.' '^キーボードから読み込む$' 40 >/dev/null
sleep 0.5

key alt+h
wait_widget 'MenuItem' '^更新の確認' 5 >/dev/null || fail "Alt+H opened no Help menu"
shot menu-keys-ja-alt-h >/dev/null
key Return
wait_widget 'QLabel' '^バージョン情報の取得に失敗しました。' 20 >/dev/null || fail "Return after Alt+H did not check for updates"
wait_gone 'MenuItem' '.' 5 || fail "the Help menu stayed open"
shot menu-keys-ja-update-dialog >/dev/null
key Escape
wait_gone 'QLabel' '^バージョン情報の取得に失敗しました。' 10 || fail "Escape left the update dialog open"

key alt
sleep 0.3
key f
wait_widget 'MenuItem' '^ファイルを開く$' 5 >/dev/null || fail "Alt, then F opened no File menu"
key Return
wait_widget 'QFileDialog' '' 10 >/dev/null || fail "Return after Alt, then F opened no file dialog"
shot menu-keys-ja-open-dialog >/dev/null
key Escape
wait_gone 'QFileDialog' '' 10 || fail "Escape left the file dialog open"
gui_finish
