#!/bin/sh
# Runs a program in a real window under its own Xvfb, optionally with N
# processes spinning beside it (the pacing on a busy machine).
# Usage: run_window.sh [--busy N] PROGRAM [ARGUMENTS...]
# e.g.   run_window.sh build/bench/shell/shell_run_bench --window \
#          --frames 3600 /tmp/game-copy                        # title, 60 s
#        run_window.sh --busy 8 build/bench/shell/shell_run_bench --window \
#          --script tests/game/runs/normal.txt --skip 900 --frames 3600 \
#          /tmp/game-copy                                      # play, 60 s
busy=0
if [ "$1" = "--busy" ]; then
  busy=$2
  shift 2
fi
work=$(mktemp -d)
spinners=""
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb=$!
cleanup() {
  for pid in $spinners; do
    kill "$pid" 2>/dev/null
  done
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
i=0
while [ "$i" -lt "$busy" ]; do
  yes >/dev/null &
  spinners="$spinners $!"
  i=$((i + 1))
done
DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$@"
