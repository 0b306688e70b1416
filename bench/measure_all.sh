#!/bin/sh
# Every figure of the game's cost, each the median of REPEATS runs (3 by
# default), on a copy of a game folder (the shipped game/ by default).
# Usage: bench/measure_all.sh BUILD_DIR [GAME_DIR] [REPEATS]
# Set LOOPS (default 30) for the memory over repeated clears, and BUSY=0 to
# skip the pacing beside 8 spinning processes.
set -eu
build=$1
game=${2:-$(dirname "$0")/../game}
repeats=${3:-3}
loops=${LOOPS:-30}
busy=${BUSY:-8}
here=$(cd "$(dirname "$0")" && pwd)
script=$here/../tests/game/runs/normal.txt
bench=$build/bench/shell/shell_run_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$game" "$work/game"

fresh() {
  rm -f "$work/game/Data/"*
}

# median FILE: the middle one of the numbers in FILE, one a line.
median() {
  sort -n "$1" | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

# pick PATTERN FIELD: the FIELDth number on the line that matches PATTERN.
pick() {
  grep -- "$1" | head -1 | grep -oE '[0-9]+(\.[0-9]+)?' | sed -n "$2p"
}

measure() {
  name=$1
  shift
  : >"$work/$name.out"
  i=0
  while [ "$i" -lt "$repeats" ]; do
    fresh
    "$@" >>"$work/$name.out" 2>&1 || true
    echo "=== end" >>"$work/$name.out"
    i=$((i + 1))
  done
}

figure() {
  run=$1 pattern=$2 field=$3 label=$4
  awk -v RS='=== end' '{print > "'"$work"'/part." NR}' "$work/$run.out"
  : >"$work/values"
  for part in "$work"/part.*; do
    pick "$pattern" "$field" <"$part" >>"$work/values" || true
  done
  rm -f "$work"/part.*
  printf '%-52s %s\n' "$label" "$(median "$work/values")"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
measure wtitle "$here/shell/run_window.sh" "$bench" --window --frames 3600 "$work/game"
measure wplay "$here/shell/run_window.sh" "$bench" --window --script "$script" --skip 900 --frames 3600 "$work/game"
if [ "$busy" -gt 0 ]; then
  measure wbusy "$here/shell/run_window.sh" --busy "$busy" "$bench" --window --script "$script" --skip 900 --frames 3600 "$work/game"
fi
measure headless "$bench" --script "$script" "$work/game"
# Memory does not vary from run to run: one run each.
all=$repeats
repeats=1
measure memory "$bench" --script "$script" --loops 5 --memory-at 30000 "$work/game"
measure clears "$bench" --script "$script" --loops "$loops" "$work/game"
repeats=$all

figure wtitle "start-up" 2 "peak resident at the title, window (MB)"
figure wtitle "start-up" 1 "start-up to the first title frame, window (ms)"
figure headless "start-up" 2 "peak resident at the title, headless (MB)"
figure headless "start-up" 1 "start-up to the first title frame, headless (ms)"
figure wplay "^CPU" 1 "CPU in play, window (% of a core)"
figure wtitle "^CPU" 1 "CPU on the title, window (% of a core)"
figure wplay "^frames" 4 "frame interval in play, window: p99 (ms)"
figure wplay "^frames" 5 "frame interval in play, window: max (ms)"
if [ "$busy" -gt 0 ]; then
  figure wbusy "^frames" 4 "  beside $busy busy processes: p99 (ms)"
  figure wbusy "^frames" 5 "  beside $busy busy processes: max (ms)"
fi
figure headless "^frames" 2 "mean headless frame of the Normal run (ms)"
figure headless "rooftop with message" 2 "rooftop with the text window (ms)"
figure headless "floor with message" 2 "floor with the text window (ms)"
figure headless "floor with guards" 2 "floor with guards and cones (ms)"
figure headless "explosion" 2 "explosion (ms)"
figure headless "^bare" 1 "bare clear and present (ms)"
figure headless "^bare" 2 "Normal run / bare"
figure memory "start-up" 3 "resident at the title, headless (MB)"
figure memory "resident at frame" 2 "resident at frame 30000, headless (MB)"
figure clears "after clear 1:" 2 "resident after 1 clear (MB)"
figure clears "after clear $loops:" 2 "resident after $loops clears (MB)"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
