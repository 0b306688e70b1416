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
audio=${SDL_AUDIODRIVER:-dummy}
. "$(dirname "$0")/../../tests/window/x_session.sh"
spinners=""
cleanup() {
  for pid in $spinners; do
    kill "$pid" 2>/dev/null
  done
  stop_all
}
trap cleanup EXIT
start_x
SDL_AUDIODRIVER=$audio  # start_x's dummy unless the caller chose one
export SDL_AUDIODRIVER
i=0
while [ "$i" -lt "$busy" ]; do
  yes >/dev/null &
  spinners="$spinners $!"
  i=$((i + 1))
done
"$@"
