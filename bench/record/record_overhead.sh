#!/bin/sh
# What recording costs in the real window: the CPU time the game and the
# recorder each use over 10 seconds of the title screen (600 frames), three
# rounds each, in a virtual X server of their own.
# Usage: bench/record/record_overhead.sh BUILD GAME_FOLDER
build=$1
game=$2
work=$(mktemp -d)
audio=${SDL_AUDIODRIVER:-dummy}
. "$(dirname "$0")/../../tests/window/x_session.sh"
trap stop_all EXIT
start_x
SDL_AUDIODRIVER=$audio  # start_x's dummy unless the caller chose one
export SDL_AUDIODRIVER
cp -R "$game" "$work/game"
build=$(cd "$build" && pwd)

# utime + stime of a process, in clock ticks.
ticks() {
  awk '{print $14 + $15}' "/proc/$1/stat"
}

for round in 1 2 3; do
  for program in nightescape nightescape-record; do
    if [ "$program" = nightescape ]; then
      (cd "$work/game" && exec "$build/nightescape") &
    else
      "$build/nightescape-record" --dir "$work/game" "$work/run.txt" &
    fi
    pid=$!
    sleep 2  # past the loading
    before=$(ticks "$pid")
    sleep 10
    after=$(ticks "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null
    hz=$(getconf CLK_TCK)
    echo "round $round $program: $(((after - before) * 1000000 / hz / 600)) us CPU per frame"
  done
done
