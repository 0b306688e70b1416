#!/bin/sh
# Takes the screenshots of the software-centre entry from the real game in a
# window under a virtual X server, played by xdotool in real time:
#   title.png    the title screen
#   message.png  Tsumugi's first line, in the classroom where she starts
#   guard.png    a guard's flashlight sweeping the corridor above her
#   map.png      the school map
# Usage: packaging/screenshots/take_screenshots.sh [GAME_BINARY]
# (default build/nightescape). The game runs in a copy of game/, so no
# ranking is written; the pictures land beside this script.
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
game=$(readlink -f "${1:-$root/build/nightescape}")
work=$(mktemp -d)
. "$root/tests/window/x_session.sh"
trap stop_all EXIT
need_tools Xvfb xdotool xprop import convert

shot() {
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -strip "$here/$1.png"
}

start_x
mkdir "$work/game" "$work/game/Data"
cp -r "$root/game/GameData" "$work/game/"
cd "$work/game" || fail "no copy of the game folder"
start_game "$game"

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
quit_game
echo "screenshots written to $here"
