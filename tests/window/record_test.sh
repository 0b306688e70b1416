#!/bin/sh
# Plays a run by the keyboard in the recorder's window under Xvfb (a pause,
# the school map, walk, run, a message, caught and giving up, caught and
# continuing, the clear, a name typed with a held Backspace), then replays
# the recording headless on a fresh copy of the same game folder: every
# frame of the window's trace and the ranking file must come out the same.
# Usage: record_test.sh <nightescape-record> <nightescape-replay> <fixtures>
# where <fixtures> holds the golden tests' common and clear game folders.
recorder=$1
replay=$2
fixtures=$3
work=$(mktemp -d)
. "$(dirname "$0")/x_session.sh"
trap stop_all EXIT
need_tools Xvfb xdotool xprop

for folder in window replayed; do
  mkdir "$work/$folder"
  cp -R "$fixtures/common/." "$fixtures/clear/." "$work/$folder/" ||
    fail "cannot copy the game folder from $fixtures"
done

# Holds the keys $2... for $1 seconds, pressed and let go together.
chord() {
  seconds=$1
  shift
  xdotool keydown "$@"
  sleep "$seconds"
  xdotool keyup "$@"
  sleep 0.1
}

# Waits until the last frame the window showed matches the pattern: the
# recorder writes its trace as it goes, so the keys keep pace with the game
# however fast the machine runs it.
wait_for() {
  for _ in $(seq 300); do
    tail -n 1 "$work/window.jsonl" 2>/dev/null | grep -q "$1" && return 0
    sleep 0.05
  done
  fail "the window never showed $1; last frame: $(tail -n 1 "$work/window.jsonl")"
}

scene() {
  wait_for "\"scene\":\"$1\""
}

# Start, then the lines of the two opening messages.
start_and_opening() {
  tap z
  scene Opening
  while ! tail -n 1 "$work/window.jsonl" | grep -q '"scene":"Play"'; do
    tap z
    sleep 0.1
  done
}

# Up onto the note, and through the two lines of its message.
take_the_note() {
  xdotool keydown Up
  wait_for '"message":\[2,0\]'
  xdotool keyup Up
  tap z
  wait_for '"message":\[2,1\]'
  tap z
  wait_for '"message":null'
}

start_x
start_game "$recorder" --dir "$work/window" --trace "$work/window.jsonl" \
  "$work/run.txt"
wait_for '"music":"op"'

# The first run: a pause and a look at the school map; walk to the note,
# run on into the guard's light, give up.
start_and_opening
tap F1
wait_for '"paused":true'
tap F1
wait_for '"paused":false'
tap Shift_R
scene SchoolMap
tap Shift_R
scene Play
take_the_note
xdotool keydown Control_L Up
scene GameOver
xdotool keyup Up Control_L
sleep 0.3
tap x
scene Title
sleep 0.3

# The second run: walk into the light, continue at the note, walk to the
# way out; on the result screen Z counts from its fifth step, 200 frames on.
start_and_opening
take_the_note
xdotool keydown Up
scene GameOver
xdotool keyup Up
sleep 0.3
chord 0.3 z
scene Play
chord 0.6 Right
scene Result
# No Z once one is taken (its sound): in the name entry it would be typed.
sleep 3.8
taken=$(grep -c '"sounds":\["item"\]' "$work/window.jsonl")
while [ "$(grep -c '"sounds":\["item"\]' "$work/window.jsonl")" = "$taken" ]; do
  tap z
  sleep 0.2
done
scene NameEntry

# The name: Backspace held well past its press takes one letter.
xdotool type --delay 120 "Tsx"
sleep 0.2
chord 0.7 BackSpace
xdotool type --delay 120 "umugi"
sleep 0.2
tap Return
scene Ranking
tap z
scene Title
quit_game

"$replay" --dir "$work/replayed" --trace "$work/replayed.jsonl" \
  "$work/run.txt" 2>"$work/replay.log" || fail "the replay failed: $(cat "$work/replay.log")"
[ ! -s "$work/replay.log" ] || fail "the replay said: $(cat "$work/replay.log")"

shown=$(wc -l <"$work/window.jsonl")
played=$(wc -l <"$work/replayed.jsonl")
if ! cmp -s "$work/window.jsonl" "$work/replayed.jsonl"; then
  line=$(cmp "$work/window.jsonl" "$work/replayed.jsonl" | sed -n 's/.* line \([0-9]*\).*/\1/p')
  [ -n "$line" ] || line=$((shown < played ? shown + 1 : played + 1))
  echo "window:   $(sed -n "${line}p" "$work/window.jsonl")"
  echo "replayed: $(sed -n "${line}p" "$work/replayed.jsonl")"
  fail "the replay differs from the window in frame $line ($shown frames shown, $played replayed)"
fi

# The run went where the keys were meant to take it.
seen() {
  grep -c "$1" "$work/window.jsonl"
}
for scene in Opening Play SchoolMap GameOver Result NameEntry Ranking; do
  [ "$(seen "\"scene\":\"$scene\"")" -gt 0 ] || fail "the window never showed $scene"
done
[ "$(seen '"message":\[2,')" -gt 0 ] || fail "the note's message never opened"
[ "$(seen '"sounds":\["cancel"')" -gt 0 ] || fail "she never gave up"
[ "$(seen '"speed":[1-9][0-9]*,"spotted"')" -gt 0 ] || fail "she never moved"
! grep '^# step' "$work/run.txt" ||
  fail "the recorder noted steps a replay cannot repeat exactly"
grep -q '^wait .* Backspace' "$work/run.txt" ||
  fail "no wait inside a frame was recorded for the held Backspace"

cmp -s "$work/window/Data/rank.dat" "$work/replayed/Data/rank.dat" ||
  fail "the ranking differs: $(cat "$work/window/Data/rank.dat") / $(cat "$work/replayed/Data/rank.dat")"
grep -q '^Tsumugi,' "$work/window/Data/rank.dat" ||
  fail "no Tsumugi in the ranking: $(cat "$work/window/Data/rank.dat")"
echo "$shown frames in the window, replayed the same; $(grep -c '^wait' "$work/run.txt") wait lines; ranking: $(grep '^Tsumugi,' "$work/window/Data/rank.dat")"
