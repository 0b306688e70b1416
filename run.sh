#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DNIGHTESCAPE_TESTS=OFF -DNIGHTESCAPE_BENCH=OFF >/dev/null
cmake --build build --target nightescape -j"$(nproc)"
cd game
exec ../build/nightescape
