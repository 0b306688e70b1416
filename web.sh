#!/usr/bin/env bash
# Installs what is missing, builds the game as a page of static files in
# build-web/page/ and serves it on http://localhost:8000/ (PORT=N for
# another port). `./web.sh build` builds without serving.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --web
# Debian's emscripten finds its JavaScript optimizer's parser (acorn) here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
emmake cmake --build build-web -j"$(nproc)"
echo "the page: build-web/page/ ($(du -sh build-web/page | cut -f1))"
if [ "${1:-}" = "build" ]; then
  exit 0
fi
port="${PORT:-8000}"
echo "serving on http://localhost:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/page
