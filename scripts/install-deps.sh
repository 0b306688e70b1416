#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs that are missing.
#   scripts/install-deps.sh          what building and playing need
#   scripts/install-deps.sh --test   and what the tests need (the page's too)
#   scripts/install-deps.sh --web    what building the page needs
set -euo pipefail

packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libpng-dev
  libvorbis-dev libfontconfig-dev libx11-dev fonts-ipafont-gothic fonts-ipafont-mincho)
# The page: Debian's emscripten (whose optimizer needs acorn), binaryen, stb
# for pictures, sounds and text in the browser, and fonttools to cut the
# fonts down to the page's characters.
web_packages=(emscripten binaryen node-acorn libstb-dev fonts-ipafont-gothic
  fonts-ipafont-mincho python3 python3-fonttools)
if [ "${1:-}" = "--web" ]; then
  packages=("${web_packages[@]}")
fi
if [ "${1:-}" = "--test" ]; then
  # The page's tests: Debian's chromium, driven by playwright-core (npm).
  packages+=("${web_packages[@]}" chromium)
  # A Node.js of another source brings its own npm, which Debian's would
  # conflict with.
  command -v npm >/dev/null || packages+=(npm)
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
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# playwright-core drives Debian's chromium; it comes from the npm registry at
# the version of tests/web/package-lock.json (it downloads no browser).
if [ "${1:-}" = "--test" ]; then
  web_tests="$(dirname "$0")/../tests/web"
  if [ ! -f "$web_tests/node_modules/playwright-core/package.json" ]; then
    (cd "$web_tests" && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
