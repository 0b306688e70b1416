#!/bin/sh
# Builds the Debian package, unpacks it into a temporary root, checks what it
# holds, then starts the installed launcher there in a window with a
# temporary XDG_DATA_HOME: the title must show, the user's game folder must
# be made, Escape must end the game, and nothing may be written in the root.
# Usage: package_test.sh <CPackConfig.cmake> <application id>
config=$1
app=$2
work=$(mktemp -d)
. "$(dirname "$0")/../../tests/window/x_session.sh"
trap stop_all EXIT
need_tools cpack dpkg-deb Xvfb xdotool xprop import compare identify

cpack --config "$config" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
set -- "$work"/pkg/*.deb
[ $# = 1 ] && [ -f "$1" ] || fail "cpack made no single package: $*"
dpkg-deb -x "$1" "$work/root" || fail "dpkg-deb could not unpack $1"
usr=$work/root/usr

for file in bin/nightescape libexec/nightescape/nightescape \
  libexec/nightescape/nightescape-record \
  share/nightescape/GameData/MapData/AtariData.csv \
  share/nightescape/GameData/Picture/nomal_big.png \
  "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml"; do
  [ -f "$usr/$file" ] || fail "the package lacks /usr/$file"
done
[ -x "$usr/bin/nightescape" ] || fail "the launcher is not executable"
[ -e "$usr/share/nightescape/Data" ] && fail "the package ships a Data folder"
for size in 16 24 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x$size/apps/$app.png
  [ -f "$icon" ] || fail "no $size px icon"
  got=$(identify -format '%m %wx%h' "$icon")
  [ "$got" = "PNG ${size}x$size" ] || fail "the $size px icon is $got"
done
grep -qx 'Exec=nightescape' "$usr/share/applications/$app.desktop" ||
  fail "the desktop entry does not start the launcher"

snapshot "$work/root" >"$work/before"
start_x
mkdir "$work/home"
XDG_DATA_HOME=$work/xdg HOME=$work/home start_game "$usr/bin/nightescape"
title=$(caption)
[ "$title" = "ツムギの夜間脱出" ] || fail "caption is \"$title\""

# The title screen is its backdrop under the menu: loosely the same picture.
backdrop=$usr/share/nightescape/GameData/Picture/nomal_big.png
seen=""
for _ in $(seq 60); do
  import -window "$window" "$work/shot.png" 2>/dev/null
  distance=$(compare -metric RMSE "$work/shot.png" "$backdrop" null: 2>&1 |
    sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
  if [ -n "$distance" ] && awk "BEGIN { exit !($distance < 0.12) }"; then
    seen=$distance
    break
  fi
  sleep 0.25
done
[ -n "$seen" ] || fail "the title never showed (last distance ${distance:-none})"

folder=$work/xdg/nightescape
[ -L "$folder/GameData" ] || fail "no GameData link in $folder"
[ "$(readlink "$folder/GameData")" = "$(readlink -f "$usr/share/nightescape/GameData")" ] ||
  fail "GameData points at $(readlink "$folder/GameData")"
[ -d "$folder/Data" ] || fail "no Data folder in $folder"
[ -e "$work/home/.local" ] && fail "the game folder went to HOME, not XDG_DATA_HOME"

quit_game
snapshot "$work/root" >"$work/after"
cmp -s "$work/before" "$work/after" ||
  fail "the game wrote under the install root: $(diff "$work/before" "$work/after")"
echo "package $(basename "$1") unpacked; title seen (distance $seen); ended on Escape; the root unchanged"
