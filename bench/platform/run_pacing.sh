#!/bin/sh
# Runs the frame pacing benchmark in a real window under its own Xvfb.
# Usage: run_pacing.sh <platform_pacing_bench binary> [frames]
bench=$1
frames=${2:-600}
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=dummy "$bench" "$frames"
