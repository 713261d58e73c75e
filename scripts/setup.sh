#!/usr/bin/env bash
# Installs what the build needs; quick when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential pkgconf cmake ninja-build lld qt6-base-dev qt6-tools-dev qt6-l10n-tools
  qt6-svg-dev libhidapi-dev nlohmann-json3-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils openbox imagemagick fonts-noto-cjk qt6-translations-l10n openssl unicode-data
  desktop-file-utils appstream)
# npm may come from elsewhere than Debian; only ask for Debian's when there is none.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The keycap font is not a Debian package; it comes from npm and is never committed.
font_dir=third_party/node_modules/@fontsource/barlow
if [ ! -f "$font_dir/package.json" ]; then
  mkdir -p third_party
  # Without the registry the build still works; keycaps then fall back to the default font.
  npm install --prefix third_party --no-audit --no-fund --silent @fontsource/barlow@5 >/dev/null \
    || echo "setup: the keycap font could not be installed from npm; keycaps use the default font" >&2
fi

# Lets the logged-in user open the keyboard's configuration interface without root, on machines
# that run udev (containers and CI have none and skip this).
rule=scripts/udev/70-korvane-keyboard.rules
helper=scripts/udev/korvane-config-interface
if [ -d /etc/udev/rules.d ] && command -v udevadm >/dev/null 2>&1 \
  && { ! cmp -s "$rule" /etc/udev/rules.d/70-korvane-keyboard.rules \
       || ! cmp -s "$helper" /usr/lib/udev/korvane-config-interface; }; then
  # The rule runs the helper by name, from udev's own program folder.
  if $sudo install -D -m 755 "$helper" /usr/lib/udev/korvane-config-interface \
    && $sudo install -m 644 "$rule" /etc/udev/rules.d/70-korvane-keyboard.rules; then
    $sudo udevadm control --reload-rules || true
    $sudo udevadm trigger --subsystem-match=hidraw || true
  else
    echo "Could not install the udev rule; see README (Linux: keyboard access)." >&2
  fi
fi
