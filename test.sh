#!/usr/bin/env bash
# Installs what is missing (the test tools too), builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --test
# The options are given every time: a build folder that ./run.sh configured
# has the tests and benchmarks switched off in its cache.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release \
  -DNIGHTESCAPE_TESTS=ON -DNIGHTESCAPE_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)" \
  --timeout 600
