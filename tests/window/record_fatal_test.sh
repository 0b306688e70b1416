#!/bin/sh
# A fatal data error while the recorder runs: the game stops as it always
# does (its message, status 1), and the recording keeps the step that led to
# it, so that its replay stops on the same error. SDL's offscreen driver
# stands in for a display: no keys are needed before the error.
# Usage: record_fatal_test.sh <nightescape-record> <nightescape-replay> <fixtures>
recorder=$1
replay=$2
fixtures=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

mkdir "$work/game"
cp -R "$fixtures/common/." "$fixtures/clear/." "$work/game/" || fail "no fixtures in $fixtures"
rm "$work/game/GameData/MapData/stagef1p.csv"
expected="GameData/MapData/stagef1p.csv:0:0: cannot open file"

status=0
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$recorder" --dir "$work/game" "$work/run.txt" 2>"$work/record.log" || status=$?
[ "$status" = 1 ] || fail "the recorder ended with status $status: $(cat "$work/record.log")"
grep -qF "$expected" "$work/record.log" || fail "the recorder said: $(cat "$work/record.log")"
grep -q '^ *[0-9]' "$work/run.txt" || fail "no step recorded: $(cat "$work/run.txt")"

status=0
"$replay" --dir "$work/game" "$work/run.txt" 2>"$work/replay.log" || status=$?
[ "$status" = 1 ] || fail "the replay ended with status $status: $(cat "$work/replay.log")"
grep -qF "$expected" "$work/replay.log" || fail "the replay said: $(cat "$work/replay.log")"
echo "recorded up to the fatal error; the replay ends on it too"
