#!/usr/bin/env bash
# The long soaks, headless, in a copy of the game folder: FRAMES frames of
# random keys in each game mode with the memory every 10,000 frames, then
# the cleared run repeated TIMES times with the memory after each. Fails
# when memory grows by more than 2 MB after the first minute of play (or
# after the first cleared run).
#   scripts/soak.sh [FRAMES] [TIMES]     default 216000 (an hour) and 30
# Environment: SOAK_BUILD (the build folder holding nightescape-soak).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
frames=${1:-216000}
times=${2:-30}
build=${SOAK_BUILD:-$root/build}
cmake --build "$build" --target nightescape-soak -j"$(nproc)" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r game "$work/game"
rm -f "$work"/game/Data/*
cd "$work/game"

# The heap in use and the resident memory (kB) of each figure line.
figures() {
  awk '{ for (i = 1; i <= NF; ++i) if ($i == "heap") print $(i + 1), $(NF - 1) }'
}
# Growth in kB of column $1 of figures after the first line.
growth() {
  awk -v c="$1" 'NR == 1 { first = $c; top = $c } $c > top { top = $c }
                 END { print top - first }'
}
report() {
  figures <"$1" >"$1.kb"
  echo "  heap in use (kB): $(awk '{ printf "%s ", $1 }' "$1.kb")"
  echo "  resident (kB):    $(awk '{ printf "%s ", $2 }' "$1.kb")"
  heap=$(growth 1 <"$1.kb")
  echo "  growth after the first figure: heap $heap kB, resident $(growth 2 <"$1.kb") kB"
  [ "$heap" -le 2048 ] || status=1
}

status=0
for mode in normal death extra; do
  "$build/nightescape-soak" random "$mode" "$frames" 10000 >"$work/$mode.txt"
  tail -1 "$work/$mode.txt"
  # The first figure (frame 10,000) comes after the first minute (3600
  # frames), which sets up what a run keeps.
  grep '^frame' "$work/$mode.txt" >"$work/$mode.figures"
  report "$work/$mode.figures"
done

"$build/nightescape-soak" clear "$root/tests/game/runs/normal.txt" "$times" \
  >"$work/clear.txt" || status=1
echo "cleared run x$times: $(grep -c ': cleared' "$work/clear.txt") cleared"
report "$work/clear.txt"
exit $status
