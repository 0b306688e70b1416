#!/bin/sh
# Takes the screenshots of the software-centre entry from the game itself,
# played by the replay tool on the keys of screenshot_keys.txt beside this
# script: the same keys give the same pictures, byte for byte, and the
# replay draws exactly what the window shows.
#   title.png    the title screen (frame 120)
#   message.png  Tsumugi's first line, at the classroom door (frame 330)
#   guard.png    a guard's flashlight sweeping the corridor above her (610)
#   map.png      the school map (680)
# Usage: packaging/screenshots/take_screenshots.sh [REPLAY_TOOL [OUTDIR]]
# (default build/nightescape-replay, and the folder of this script). The
# game plays a copy of game/ without rankings, so nothing is written there.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
replay=${1:-$root/build/nightescape-replay}
out=${2:-$here}
[ -x "$replay" ] || {
  echo "no replay tool at $replay: cmake --build build --target nightescape-replay" >&2
  exit 2
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game" "$work/game/Data"
cp -R "$root/game/GameData" "$work/game/"
"$replay" --dir "$work/game" --shot 120:"$work/title.png" \
  --shot 330:"$work/message.png" --shot 610:"$work/guard.png" \
  --shot 680:"$work/map.png" "$here/screenshot_keys.txt"
mkdir -p "$out"
for name in title message guard map; do
  mv "$work/$name.png" "$out/$name.png"
done
echo "screenshots written to $out"
