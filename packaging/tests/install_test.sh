#!/bin/sh
# `cmake --install` as a player or an administrator does it, each game then
# started from the installed menu entry's Exec line in a window, with a
# temporary HOME:
#   home        --prefix ~/.local, XDG_DATA_HOME unset: the game folder
#               ~/.local/share/nightescape is not the installed data. The
#               folder an earlier install left (GameData linked to itself,
#               the rankings in Data) is mended with the rankings kept, and
#               a second start works as the first. A launcher that cannot
#               start the game shows why in a message box.
#   usr-local   --prefix /usr/local into a DESTDIR.
# Nothing may be written under the install.
# Usage: install_test.sh <build folder> home|usr-local <application id>
build=$1
kind=$2
app=$3
work=$(mktemp -d)
here=$(dirname "$0")
. "$here/../../tests/window/x_session.sh"
. "$here/menu_start.sh"
trap stop_all EXIT
need_tools cmake Xvfb xdotool xprop xwininfo import compare

home=$work/home
mkdir "$home"
case $kind in
home)
  root=$home/.local
  HOME=$home cmake --install "$build" --prefix "$home/.local" >"$work/install.log" 2>&1
  ;;
usr-local)
  root=$work/root/usr/local
  DESTDIR=$work/root cmake --install "$build" --prefix /usr/local >"$work/install.log" 2>&1
  ;;
*) fail "no such kind of install: $kind" ;;
esac || fail "cmake --install failed: $(cat "$work/install.log")"
data=$root/share/games/nightescape/GameData
desktop=$root/share/applications/$app.desktop
folder=$home/.local/share/nightescape
[ -d "$data" ] || fail "no data installed at $data"

# What the install of the earlier layout left in ~/.local: its data moved
# aside, GameData a link to itself, a ranking already won.
if [ "$kind" = home ]; then
  mkdir -p "$folder/Data" "$folder/GameData.moved-aside-20261231-120000"
  ln -s "$folder/GameData" "$folder/GameData"
  printf 'Aki,61\r\n' >"$folder/Data/rank.dat"
fi

# The player's own folder lies under the ~/.local prefix too.
installed() { snapshot "$root" | grep -v "^$folder"; }
installed >"$work/before"
start_x
for start in first second; do
  HOME=$home start_from_menu "$desktop" "$root/bin" </dev/null
  expect_title "$data/Picture/nomal_big.png"
  quit_game
  [ "$(readlink "$folder/GameData")" = "$(readlink -f "$data")" ] ||
    fail "after the $start start GameData points at $(readlink "$folder/GameData")"
done
if [ "$kind" = home ]; then
  [ "$(cat "$folder/Data/rank.dat")" = "$(printf 'Aki,61\r')" ] ||
    fail "the ranking won before was not kept"
fi
installed >"$work/after"
cmp -s "$work/before" "$work/after" ||
  fail "the game wrote under the install: $(diff "$work/before" "$work/after")"

if [ "$kind" = home ]; then
  # Started from the menu there is no terminal: the reason must show on
  # the screen too, until the player closes it.
  mv "$data" "$data.away"
  HOME=$home "$root/bin/nightescape" >"$work/launcher.log" 2>&1 &
  launcher=$!
  box=""
  for _ in $(seq 100); do
    box=$(LC_ALL=C.UTF-8 xwininfo -root -children |
      sed -n 's/^ *\(0x[0-9a-f]*\) "ツムギの夜間脱出".*/\1/p')
    [ -n "$box" ] && break
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no message box showed: $(cat "$work/launcher.log")"
  grep -q "the game's data is missing" "$work/launcher.log" ||
    fail "stderr does not say why: $(cat "$work/launcher.log")"
  xdotool windowfocus "$box" key Return 2>/dev/null
  status=0
  wait "$launcher" || status=$?
  [ "$status" = 1 ] || fail "the launcher ended with status $status after the box"
  mv "$data.away" "$data"
fi
echo "$kind: installed, started twice from the menu entry, title seen (distance $seen), the install unchanged"
