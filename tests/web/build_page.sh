#!/usr/bin/env bash
# Builds the page and the test page into OUT with Debian's emscripten, for
# the page's tests (./web.sh builds the one to play in build-web/).
#   tests/web/build_page.sh SOURCE OUT
# Exit status 77 (skipped) when emscripten is not installed.
set -euo pipefail
source_dir=$1
out=$2
if ! command -v emcmake >/dev/null || [ ! -f /usr/include/stb/stb_image.h ]; then
  echo "skipped: emscripten or libstb-dev is not installed (scripts/install-deps.sh --test)"
  exit 77
fi
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$source_dir" -B "$out" -DCMAKE_BUILD_TYPE=Release >/dev/null
emmake cmake --build "$out" -j6 2>&1 | grep -v '^\[' || true
test -f "$out/page/nightescape.wasm" -a -f "$out/test-page/replay.wasm"
