#!/bin/bash
# Takes the screenshots of the software-centre entry from the real game in a
# window under a virtual X server, played by xdotool in real time:
#   title.png    the title screen
#   message.png  Tsumugi's first line, in the classroom where she starts
#   guard.png    a guard's flashlight sweeping the corridor above her
#   map.png      the school map
# Usage: packaging/screenshots/take_screenshots.sh [GAME_BINARY]
# (default build/nightescape). The game runs in a copy of game/, so no
# ranking is written; the pictures land beside this script.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
game=$(readlink -f "${1:-$root/build/nightescape}")

work=$(mktemp -d)
xvfb=""
gamepid=""
cleanup() {
  [ -n "$gamepid" ] && kill "$gamepid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
  2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY SDL_AUDIODRIVER=dummy

mkdir "$work/game" "$work/game/Data"
cp -r "$root/game/GameData" "$work/game/"
(cd "$work/game" && exec "$game" >/dev/null 2>&1) &
gamepid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --pid "$gamepid" --name . 2>/dev/null | tail -1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window of the game found" >&2; exit 1; }
xdotool windowfocus "$window"
xdotool mousemove --window "$window" 320 240

# A key must be held across a frame to be seen.
tap() {
  xdotool keydown "$1"
  sleep 0.08
  xdotool keyup "$1"
  sleep 0.12
}
hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}
shot() {
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -strip "$here/$1.png"
}

sleep 2
shot title
tap z # Start
for _ in $(seq 12); do tap z; done
# Down to the locked door of the classroom: her first line.
hold Down 0.73
hold Right 0.2
hold Down 0.16
sleep 0.6
shot message
for _ in $(seq 5); do tap z; done
# Up into the corridor, where a guard comes by.
hold Up 0.13
hold Left 0.4
hold Up 0.72
sleep 2.4
shot guard
tap Shift_R
sleep 1
shot map
echo "screenshots written to $here"
