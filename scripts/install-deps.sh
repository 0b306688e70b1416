#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs that are missing.
#   scripts/install-deps.sh          what building and playing need
#   scripts/install-deps.sh --test   and what the tests need
set -euo pipefail

packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev
  libvorbis-dev libfontconfig-dev libx11-dev fonts-ipafont-gothic fonts-ipafont-mincho)
if [ "${1:-}" = "--test" ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick
    desktop-file-utils appstream clang-format clang-tidy fonts-urw-base35 clang-14
    libclang-rt-14-dev python3-pil python3-numpy python3-xlib build-essential debhelper lintian)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
