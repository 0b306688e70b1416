#!/usr/bin/env bash
# The page against the desktop (about a minute): builds the native frame
# timer in BUILD (default build/), the page with and without Asyncify in
# BUILD/web and BUILD/web-plain, and prints the frame times of the Normal
# run in headless chromium and natively, the page's download and the time
# to the title.
#   bench/web/bench_page.sh [BUILD]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
cmake --build "$build" --target nightescape-native-frames -j6 >/dev/null
"$root/tests/web/build_page.sh" "$root" "$build/web" >/dev/null
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root" -B "$build/web-plain" -DCMAKE_BUILD_TYPE=Release \
  -DNIGHTESCAPE_ASYNCIFY=OFF >/dev/null
emmake cmake --build "$build/web-plain" --target nightescape-replay-page -j6 >/dev/null
node "$root/bench/web/bench_page.js" --web "$build/web" --web-plain "$build/web-plain" \
  --native "$build/nightescape-native-frames" --game "$root/game" \
  --runs "$root/tests/game/runs" --repeat "${REPEAT:-3}"
