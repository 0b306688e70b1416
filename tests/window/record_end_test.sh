#!/bin/sh
# The recorder's bad arguments (status 2 and its usage, an OUTPUT it cannot
# rewrite in place among them), an OUTPUT that cannot be written, a folder
# whose name would break the header, and the two ends of a recording the
# player does not choose. A fatal data
# error: the game stops as it always does (its message, status 1), and the
# recording keeps the step that led to it, so that its replay stops on the
# same error. A crash (a SIGSEGV sent to the recorder): the process dies of
# it, and the recording holds every frame shown and the step under way.
# SDL's offscreen driver stands in for a display: no keys are needed.
# Usage: record_end_test.sh <nightescape-record> <nightescape-replay> <fixtures>
recorder=$1
replay=$2
fixtures=$3
work=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

for folder in game crashed playing; do
  mkdir "$work/$folder"
  cp -R "$fixtures/common/." "$fixtures/clear/." "$work/$folder/" || fail "no fixtures in $fixtures"
done
rm "$work/game/GameData/MapData/stagef1p.csv"
SDL_VIDEODRIVER=offscreen
SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER SDL_AUDIODRIVER
expected="GameData/MapData/stagef1p.csv:0:0: cannot open file"

# Bad arguments, and an OUTPUT whose last line could not be rewritten.
for arguments in "" "--dir" "--speed 2 $work/x.txt" "$work/a.txt $work/b.txt" \
  "--dir $work/none $work/x.txt"; do
  status=0
  # shellcheck disable=SC2086
  "$recorder" $arguments >/dev/null 2>"$work/usage.log" </dev/null || status=$?
  [ "$status" = 2 ] || fail "'$arguments' gave status $status"
  grep -q '^usage: nightescape-record' "$work/usage.log" ||
    fail "'$arguments' said: $(cat "$work/usage.log")"
done
"$recorder" /dev/stdout 2>"$work/usage.log" | cat >/dev/null
grep -q 'not a regular file' "$work/usage.log" ||
  fail "a pipe as OUTPUT: $(cat "$work/usage.log")"

# An OUTPUT or a trace that is no regular file is refused before the game
# starts: a named pipe nobody reads (its open must not wait for a reader),
# a device that takes no byte, a folder.
mkfifo "$work/pipe"
for arguments in "$work/pipe" "/dev/full" "$work" "--trace $work/pipe $work/x.txt" \
  "--trace /dev/full $work/x.txt"; do
  status=0
  # shellcheck disable=SC2086
  timeout 20 "$recorder" --dir "$work/game" $arguments >/dev/null \
    2>"$work/refused.log" </dev/null || status=$?
  [ "$status" = 2 ] || fail "'$arguments' gave status $status: $(cat "$work/refused.log")"
  grep -q 'not a regular file' "$work/refused.log" ||
    fail "'$arguments' said: $(cat "$work/refused.log")"
done

# A disk that takes no byte (a file size limit of 0, with its signal
# ignored, makes every write fail as a full disk does): one line naming the
# file and status 1 before the game starts, not a game played on with
# nothing written. stderr goes
# through a pipe, which the limit does not touch.
status=$( (
  ulimit -f 0
  trap '' XFSZ
  status=0
  timeout 20 "$recorder" --dir "$work/crashed" "$work/full.txt" 2>&1 >/dev/null </dev/null ||
    status=$?
  echo "status $status"
) | tee "$work/full.log" | sed -n 's/^status //p')
[ "$status" = 1 ] || fail "a full disk gave status $status: $(cat "$work/full.log")"
[ "$(grep -c . "$work/full.log")" = 2 ] &&
  grep -q "^nightescape-record: cannot write $work/full.txt: File too large\$" "$work/full.log" ||
  fail "a full disk: $(cat "$work/full.log")"

status=0
"$recorder" --dir "$work/game" "$work/run.txt" 2>"$work/record.log" || status=$?
[ "$status" = 1 ] || fail "the recorder ended with status $status: $(cat "$work/record.log")"
grep -qF "$expected" "$work/record.log" || fail "the recorder said: $(cat "$work/record.log")"
grep -q '^ *[0-9]' "$work/run.txt" || fail "no step recorded: $(cat "$work/run.txt")"

status=0
"$replay" --dir "$work/game" "$work/run.txt" 2>"$work/replay.log" || status=$?
[ "$status" = 1 ] || fail "the replay ended with status $status: $(cat "$work/replay.log")"
grep -qF "$expected" "$work/replay.log" || fail "the replay said: $(cat "$work/replay.log")"

# A write that fails during play (the trace, past the limit of 1 KiB): one
# line when it happens, the game plays on until it is closed, then status
# 1; the recording itself is whole.
status=$( (
  ulimit -f 2
  trap '' XFSZ
  "$recorder" --dir "$work/playing" --trace "$work/playing.jsonl" "$work/playing.txt" \
    2>&1 >/dev/null </dev/null &
  recording=$!
  # The trace stops growing at the limit: the write past it has failed.
  for _ in $(seq 600); do
    [ -f "$work/playing.jsonl" ] && [ "$(wc -c <"$work/playing.jsonl")" -ge 1024 ] && break
    sleep 0.05
  done
  sleep 0.2
  kill -TERM "$recording"
  status=0
  wait "$recording" || status=$?
  echo "status $status"
) | tee "$work/playing.log" | sed -n 's/^status //p')
[ "$status" = 1 ] || fail "a failed trace gave status $status: $(cat "$work/playing.log")"
[ "$(cat "$work/playing.log")" = "nightescape-record: cannot write $work/playing.jsonl: File too large; it stops there, the game goes on
status 1" ] || fail "a failed trace: $(cat "$work/playing.log")"
"$replay" --dir "$work/playing" "$work/playing.txt" ||
  fail "the recording beside the failed trace does not replay: $(cat "$work/playing.txt")"

# A folder whose name holds a line break and a line of keys: the header
# names the folder in one comment line, so the recording holds no step the
# player did not take.
folder="$work/new
300 Down"
mkdir "$folder"
cp -R "$work/game/." "$folder/"
status=0
"$recorder" --dir "$folder" "$work/folder.txt" 2>"$work/folder.log" || status=$?
[ "$status" = 1 ] || fail "the recorder in the folder with a line break: status $status"
grep -qF '/new\u{A}300 Down' "$work/folder.txt" ||
  fail "the folder is not named in the header: $(cat "$work/folder.txt")"
if grep -q '^ *[0-9]* *Down' "$work/folder.txt"; then
  fail "the folder's name became a step: $(cat "$work/folder.txt")"
fi
[ "$(sed '/^#/d' "$work/folder.txt")" = "$(sed '/^#/d' "$work/run.txt")" ] ||
  fail "the recording differs from the one in the plain folder"

"$recorder" --dir "$work/crashed" --trace "$work/shown.jsonl" "$work/crash.txt" \
  2>"$work/crash.log" &
pid=$!
for _ in $(seq 200); do
  [ -s "$work/shown.jsonl" ] && [ "$(wc -l <"$work/shown.jsonl")" -ge 30 ] && break
  sleep 0.05
done
kill -SEGV "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 139 ] || fail "the crashed recorder ended with status $status"
grep -q '^# the game crashed in the next step' "$work/crash.txt" ||
  fail "the step under way is missing: $(tail -n 3 "$work/crash.txt")"
"$replay" --dir "$work/crashed" --trace "$work/replayed.jsonl" "$work/crash.txt" ||
  fail "the replay of the crashed run failed"
shown=$(wc -l <"$work/shown.jsonl")
head -n "$shown" "$work/replayed.jsonl" | cmp -s - "$work/shown.jsonl" ||
  fail "the replay differs from the $shown frames the window showed before the crash"
echo "recorded up to the fatal error, and its replay ends on it; $shown frames before the crash, replayed the same"
