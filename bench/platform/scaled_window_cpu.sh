#!/bin/sh
# What an enlarged window costs, the display server's side included: the
# game on its title screen under an Xvfb of 1920 x 1080, first in its
# 640 x 480 window, then enlarged to the whole screen (the frame doubled);
# for each, the CPU time the game and the X server take over SECONDS, as a
# share of one core.
# Usage: scaled_window_cpu.sh <game binary> <game folder> [seconds]
game=$(readlink -f "$1")
folder=$2
seconds=${3:-20}
work=$(mktemp -d)
. "$(dirname "$0")/../../tests/window/x_session.sh"
trap stop_all EXIT
# start_x's own server on a full-HD screen (the later -screen wins); exec
# keeps the server's pid.
Xvfb() { exec env Xvfb "$@" -screen 0 1920x1080x24; }

# Clock ticks a process has run, user and system.
ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

measure() {
  label=$1
  game0=$(ticks "$gamepid")
  x0=$(ticks "$xvfb")
  sleep "$seconds"
  game1=$(ticks "$gamepid")
  x1=$(ticks "$xvfb")
  hz=$(getconf CLK_TCK)
  awk -v l="$label" -v g=$((game1 - game0)) -v x=$((x1 - x0)) -v s="$seconds" -v hz="$hz" \
    'BEGIN { printf "%-28s game %5.1f %%   Xvfb %5.1f %%   both %5.1f %%\n",
      l, 100 * g / hz / s, 100 * x / hz / s, 100 * (g + x) / hz / s }'
}

start_x
cd "$folder" || fail "no game folder $folder"
start_game "$game"
sleep 2 # loading
measure "640 x 480 (1x)"
xdotool windowmove "$window" 0 0 windowsize "$window" 1920 1080
sleep 1
measure "1920 x 1080 (2x, centred)"
quit_game
