#!/bin/sh
# Two games in one folder clear at the same moment, TRIALS times: two
# replays of the same run, started together on the same game folder, both
# reach the name entry within a few frames of each other. Both times must be
# in the ranking file, ten whole lines, and neither game may say that the
# ranking could not be saved.
# Usage: two_games_clear_at_once_test.sh <replay binary> <game folder> [TRIALS]
replay=$1
game=$2
trials=${3:-20}
run=$(dirname "$0")/../game/runs/extra.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$game" "$work/game"
for i in $(seq "$trials"); do
  rm -f "$work/game/Data/"*
  "$replay" --dir "$work/game" "$run" >/dev/null 2>"$work/err1" &
  first=$!
  "$replay" --dir "$work/game" "$run" >/dev/null 2>"$work/err2" &
  second=$!
  wait "$first" || { echo "FAIL: trial $i: the first game failed"; cat "$work/err1"; exit 1; }
  wait "$second" || { echo "FAIL: trial $i: the second game failed"; cat "$work/err2"; exit 1; }
  rank=$work/game/Data/krank.dat
  if [ "$(grep -c '^TSUMUGI,89' "$rank")" != 2 ] ||
    [ "$(tr -cd '\n' <"$rank" | wc -c)" != 10 ]; then
    echo "FAIL: trial $i kept:"
    cat "$rank"
    exit 1
  fi
  if grep -h ranking "$work/err1" "$work/err2"; then
    echo "FAIL: trial $i: a game said the above"
    exit 1
  fi
done
echo "ok: $trials trials, both clears kept every time"
