#!/bin/sh
# Installs with `cmake --install` into a temporary prefix, with a tiny game
# whose run is cleared on its first frame in place of the school, and plays
# it in a window through the installed launcher:
# - a first clear writes the ranking into the player's own game folder;
# - a second clear finds that ranking again (two rows), so the launcher
#   kept it and the game read it; it is played with --record, and its
#   recording replayed by the installed replay tool on the folder as it
#   was before gives the same ranking file;
# - a second player starts with a ranking of their own, empty;
# - nothing is written under the prefix.
# Usage: ranking_test.sh <build folder> <fixture game folder>
build=$1
fixture=$2
work=$(mktemp -d)
. "$(dirname "$0")/../../tests/window/x_session.sh"
trap stop_all EXIT
need_tools cmake Xvfb xdotool xprop

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
rm -rf "$prefix/share/games/nightescape/GameData"
cp -r "$fixture/GameData" "$prefix/share/games/nightescape/GameData"
snapshot "$prefix" >"$work/before"
start_x
mkdir "$work/home"

# The rows of a ranking file that hold a time.
ranked() {
  [ -f "$1" ] || {
    echo 0
    return
  }
  grep -c -v '^,-1' "$1"
}

# Plays one run as the player whose data folder is $1 until their ranking
# holds $2 rows: Z through the title, the opening and the result screen, a
# "z" and Return for the name; then Escape. With $3, recorded there.
clear_run() {
  rank=$1/nightescape/Data/rank.dat
  XDG_DATA_HOME=$1 HOME=$work/home start_game "$prefix/bin/nightescape" \
    ${3:+--record "$3"}
  for _ in $(seq 150); do
    [ "$(ranked "$rank")" -ge "$2" ] && break
    tap z
    tap Return
  done
  [ "$(ranked "$rank")" = "$2" ] ||
    fail "after the clear $rank holds $(ranked "$rank") ranked rows, not $2"
  quit_game
}

clear_run "$work/one" 1
cp -R "$work/one/nightescape" "$work/before-second"
clear_run "$work/one" 2 "$work/second.txt"
[ -s "$work/second.txt" ] || fail "--record wrote no recording"
"$prefix/bin/nightescape-replay" --dir "$work/before-second" "$work/second.txt" \
  >"$work/replay.log" 2>&1 || fail "the replay failed: $(cat "$work/replay.log")"
cmp -s "$work/one/nightescape/Data/rank.dat" "$work/before-second/Data/rank.dat" ||
  fail "the replay ranked $(cat "$work/before-second/Data/rank.dat"), the window $(cat "$work/one/nightescape/Data/rank.dat")"

XDG_DATA_HOME=$work/two HOME=$work/home start_game "$prefix/bin/nightescape"
quit_game
[ -d "$work/two/nightescape/Data" ] || fail "the second player has no Data folder"
[ -e "$work/two/nightescape/Data/rank.dat" ] &&
  fail "the second player sees a ranking file: $(ls "$work/two/nightescape/Data")"
[ "$(ranked "$work/one/nightescape/Data/rank.dat")" = 2 ] ||
  fail "the first player's ranking changed when the second played"

snapshot "$prefix" >"$work/after"
cmp -s "$work/before" "$work/after" ||
  fail "the game wrote under the prefix: $(diff "$work/before" "$work/after")"
echo "two clears ranked in $work/one/nightescape/Data/rank.dat (the second recorded, and its replay ranked the same), none for the second player, the prefix unchanged"
