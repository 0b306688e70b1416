#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/) and runs each for a given
# time from its committed corpus, which is never written: new inputs go to a
# work folder. One line per target: executions, crashes, hangs, peak memory.
#   scripts/fuzz.sh [SECONDS] [TARGET...]    default 10 seconds, all targets
# Environment: FUZZ_BUILD (build folder), FUZZ_WORK (kept work folder, with
# the grown corpora and any crash-* or timeout-* input), FUZZ_JOBS, FUZZ_RUNS
# (stop a target after this many executions, if sooner than SECONDS).
# ASan's quarantine of freed memory is kept at 32 MB, so that the peak
# memory shown is mostly the readers' own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-10}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(map collision events flags guards messages ranking picture sound)
fi
build=${FUZZ_BUILD:-$root/build-fuzz}
work=${FUZZ_WORK:-$(mktemp -d)}
mkdir -p "$work"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNIGHTESCAPE_FUZZ=ON -DNIGHTESCAPE_TESTS=OFF -DNIGHTESCAPE_BENCH=OFF \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j"${FUZZ_JOBS:-$(nproc)}" \
  --target $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null

status=0
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/found"
  # A hang is an input that takes more than 10 s; a single allocation beyond
  # 1 GB or 2 GB in all is a failure too. The target's own output is closed
  # (a reader's warnings on every input); the sanitizers still report.
  set +e
  ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32} \
  LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0" \
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -runs="${FUZZ_RUNS:--1}" -timeout=10 \
    -rss_limit_mb=2048 -malloc_limit_mb=1024 -close_fd_mask=3 \
    -artifact_prefix="$work/$t/found/" \
    "$work/$t/corpus" "$root/tests/fuzz/corpus/$t" >"$work/$t/log" 2>&1
  code=$?
  set -e
  done_line=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$work/$t/log" | tail -1)
  runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work/$t/log" | tail -1)
  [ -n "$runs" ] || runs=$(echo "$done_line" | sed -n 's/^#\([0-9]*\).*/\1/p')
  rss=$(echo "$done_line" | sed -n 's/.*rss: \([0-9]*Mb\).*/\1/p')
  crashes=$(find "$work/$t/found" -name 'crash-*' -o -name 'leak-*' -o -name 'oom-*' | wc -l)
  hangs=$(find "$work/$t/found" -name 'timeout-*' -o -name 'slow-unit-*' | wc -l)
  echo "fuzz_$t: ${runs:-0} executions, $crashes crashes, $hangs hangs, peak ${rss:-?} (exit $code)"
  if [ "$code" -ne 0 ] || [ "$crashes" -ne 0 ] || [ "$hangs" -ne 0 ]; then
    status=1
    echo "  see $work/$t/log and $work/$t/found/"
    tail -30 "$work/$t/log" | sed 's/^/  /'
  fi
done
[ -n "${FUZZ_WORK:-}" ] || [ "$status" -ne 0 ] || rm -rf "$work"
exit $status
