#!/usr/bin/env bash
# Evaluates the udev rule's match keys as udev does (ATTRS globs with | alternatives, then the
# PROGRAM's exit status) over sample report descriptors and USB ids.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
rule=$root/scripts/udev/70-korvane-keyboard.rules
helper_dir=$root/scripts/udev
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

line=$(grep -v '^#' "$rule" | grep -v '^[[:space:]]*$')
[ "$(printf '%s\n' "$line" | wc -l)" -eq 1 ] || { echo "expected one rule line"; exit 1; }
key() { printf '%s\n' "$line" | sed -n "s/.*$1==\"\\([^\"]*\\)\".*/\\1/p"; }
vendor_pattern=$(key 'ATTRS{idVendor}')
product_pattern=$(key 'ATTRS{idProduct}')
program=$(printf '%s\n' "$line" | sed -n 's/.*PROGRAM="\([^"]*\)".*/\1/p')
[[ $line == *'TAG+="uaccess"'* ]] || { echo "the rule must grant access through uaccess"; exit 1; }
if [[ $line == *MODE=* || $line == *GROUP=* || $line == *OWNER=* ]]; then
  echo "access goes to the logged-in user only, never by mode, group or owner"; exit 1
fi
[[ $program == *'/sys%p/device/report_descriptor'* ]] || { echo "PROGRAM must read the node's descriptor"; exit 1; }

glob_any() {  # value, pattern with | alternatives
  local value=$1 alternative
  IFS='|' read -ra alternatives <<<"$2"
  for alternative in "${alternatives[@]}"; do
    # shellcheck disable=SC2053
    [[ $value == $alternative ]] && return 0
  done
  return 1
}

matches() {  # vendor, product, descriptor hex
  local descriptor=$work/report_descriptor
  local hex bytes=""
  for hex in $3; do bytes+="\\x$hex"; done
  printf "$bytes" >"$descriptor"
  glob_any "$1" "$vendor_pattern" || return 1
  glob_any "$2" "$product_pattern" || return 1
  local command=${program//\/sys%p\/device\/report_descriptor/$descriptor}
  # PROGRAM without a path runs from udev's own folder; here that is the repository's.
  PATH=$helper_dir:/usr/bin:/bin sh -c "$command" </dev/null >/dev/null 2>&1
}

config='06 80 ff 09 81 a1 01 09 82 15 00 26 ff 00 75 08 95 20 81 02 09 83 15 00 26 ff 00 75 08 95 20 91 02 c0'
keyboard='05 01 09 06 a1 01 05 07 19 e0 29 e7 15 00 25 01 75 01 95 08 81 02 95 06 75 08 15 00 26 ff 00 05 07 19 00 2a ff 00 81 00 c0'
keypad='05 01 09 07 a1 01 05 07 19 59 29 63 15 00 25 01 75 01 95 0b 81 02 c0'
stray='05 01 09 06 a1 01 05 07 19 e0 29 e7 15 00 27 06 80 ff 09 75 01 95 08 81 02 c0'
fails=0
check() {  # expected(match|refuse), name, vendor, product, descriptor
  local got=refuse
  matches "$3" "$4" "$5" && got=match
  if [ "$got" = "$1" ]; then echo "ok: $2 -> $got"; else echo "FAIL: $2 -> $got, expected $1"; fails=$((fails + 1)); fi
}
check match  "configuration interface, JIS"                 37b3 e6ba "$config"
check match  "configuration interface, US"                  37b3 e6bc "$config"
check refuse "configuration interface of another product"   37b3 e6bb "$config"
check refuse "configuration interface of another vendor"    1234 e6bc "$config"
check refuse "keyboard only"                                37b3 e6bc "$keyboard"
check refuse "keyboard only, logical maximum holds 06 80 ff" 37b3 e6bc "$stray"
check refuse "vendor collection, then a keyboard"           37b3 e6bc "$config $keyboard"
check refuse "keyboard, then the vendor collection"         37b3 e6bc "$keyboard $config"
check refuse "vendor collection, then a keypad"             37b3 e6bc "$config $keypad"
check refuse "key usages inside the vendor collection"      37b3 e6bc '06 80 ff 09 81 a1 01 05 07 19 00 29 65 81 00 c0'
check refuse "extended keyboard usage inside"               37b3 e6bc '06 80 ff 09 81 a1 01 0b 06 00 01 00 a1 01 c0 c0'
check match  "two vendor collections"                      37b3 e6bc "$config a1 01 09 84 75 08 95 01 b1 02 c0"
check refuse "vendor page with another usage"               37b3 e6bc '06 80 ff 09 82 a1 01 c0'
check refuse "descriptor cut inside an item"                37b3 e6bc '06 80 ff 09 81 a1 01 26 ff'
check refuse "empty descriptor"                             37b3 e6bc ''
echo "$((15 - fails)) passed, $fails failed"
[ "$fails" -eq 0 ]
