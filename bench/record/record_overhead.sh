#!/bin/sh
# What recording costs in the real window: the CPU time the game and the
# recorder each use over 10 seconds of the title screen (600 frames), three
# rounds each, in a virtual X server of their own.
# Usage: bench/record/record_overhead.sh BUILD GAME_FOLDER
build=$1
game=$2
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
  2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
DISPLAY=:$(cat "$work/display")
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export DISPLAY SDL_AUDIODRIVER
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
