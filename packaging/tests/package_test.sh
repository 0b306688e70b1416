#!/bin/sh
# Unpacks the Debian packages built by build_package.sh into a temporary
# root, checks what they hold, then starts the game from the menu entry's
# Exec line in a window with a temporary HOME and XDG_DATA_HOME: the title
# must show, the user's game folder must be made, Escape must end the game,
# the tools must answer, and nothing may be written in the root.
# Usage: package_test.sh <folder of build_package.sh> <application id>
out=$1
app=$2
work=$(mktemp -d)
here=$(dirname "$0")
. "$here/../../tests/window/x_session.sh"
. "$here/menu_start.sh"
trap stop_all EXIT
set -- "$out"/nightescape_*.deb
[ -f "$1" ] || {
  echo "no packages built"
  exit 77
}
need_tools dpkg-deb Xvfb xdotool xprop import compare identify

for deb in "$out"/nightescape_*.deb "$out"/nightescape-data_*.deb; do
  dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb could not unpack $deb"
done
usr=$work/root/usr
data=$usr/share/games/nightescape/GameData

for file in games/nightescape games/nightescape-replay games/nightescape-check \
  libexec/nightescape/nightescape libexec/nightescape/nightescape-record \
  share/games/nightescape/GameData/MapData/AtariData.csv \
  share/games/nightescape/GameData/Picture/リザルト画面.png \
  "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml" \
  share/doc/nightescape/copyright share/doc/nightescape-data/copyright \
  share/man/man6/nightescape.6.gz share/man/man6/nightescape-replay.6.gz \
  share/man/man6/nightescape-check.6.gz; do
  [ -f "$usr/$file" ] || fail "the packages lack /usr/$file"
done
for tool in nightescape nightescape-replay nightescape-check; do
  [ -x "$usr/games/$tool" ] || fail "$tool is not executable"
done
[ -e "$usr/bin" ] && fail "the packages put commands in /usr/bin: $(ls "$usr/bin")"
[ -e "$usr/share/games/nightescape/Data" ] && fail "the packages ship a Data folder"
for size in 16 24 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x$size/apps/$app.png
  [ -f "$icon" ] || fail "no $size px icon"
  got=$(identify -format '%m %wx%h' "$icon")
  [ "$got" = "PNG ${size}x$size" ] || fail "the $size px icon is $got"
done
version=$(sed -n '1s/^nightescape (\([^)]*\)).*/\1/p' "$here/../../debian/changelog")
[ "$("$usr/games/nightescape" --version)" = "nightescape $version" ] ||
  fail "--version says \"$("$usr/games/nightescape" --version)\", not $version"

snapshot "$work/root" >"$work/before"
start_x
mkdir "$work/home"
XDG_DATA_HOME=$work/xdg HOME=$work/home start_from_menu \
  "$usr/share/applications/$app.desktop" "$usr/games"
expect_title "$data/Picture/nomal_big.png"

folder=$work/xdg/nightescape
[ -L "$folder/GameData" ] || fail "no GameData link in $folder"
[ "$(readlink "$folder/GameData")" = "$(readlink -f "$data")" ] ||
  fail "GameData points at $(readlink "$folder/GameData")"
[ -d "$folder/Data" ] || fail "no Data folder in $folder"
[ -e "$work/home/.local" ] && fail "the game folder went to HOME, not XDG_DATA_HOME"
quit_game

# The installed tools on the player's folder: the checker finds no error,
# the replay plays the title and quits.
"$usr/games/nightescape-check" "$folder" >"$work/check.log" 2>&1 ||
  fail "nightescape-check: $(tail -n 3 "$work/check.log")"
printf '30\n2 Escape\n' >"$work/quit.txt"
"$usr/games/nightescape-replay" --dir "$folder" "$work/quit.txt" >"$work/replay.log" 2>&1 ||
  fail "nightescape-replay: $(cat "$work/replay.log")"

snapshot "$work/root" >"$work/after"
cmp -s "$work/before" "$work/after" ||
  fail "the game wrote under the install root: $(diff "$work/before" "$work/after")"
echo "packages unpacked; started from the menu entry, title seen (distance $seen); ended on Escape; the tools ran; the root unchanged"
