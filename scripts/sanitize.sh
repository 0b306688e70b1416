#!/usr/bin/env bash
# The test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, build-asan/) and run whole but for the style checks, then every
# fuzz target for a few seconds from its corpus. Any sanitizer report fails.
#   scripts/sanitize.sh [FUZZ_SECONDS]     default 5 seconds per target
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNIGHTESCAPE_SANITIZE=ON -DNIGHTESCAPE_TESTS=ON -DNIGHTESCAPE_BENCH=OFF \
  "${launcher[@]}" >/dev/null
cmake --build build-asan -j"$jobs"
# Leaks of third-party libraries are listed, each with its reason, in the
# suppression file; ours are mended instead.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1"
ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs" \
  --timeout 900 -LE style
unset ASAN_OPTIONS
FUZZ_BUILD=${FUZZ_BUILD:-$root/build-fuzz} scripts/fuzz.sh "${1:-5}"
