#!/bin/sh
# The window destroyed from outside, and the display server killed, in each
# scene named: the game must end within five seconds with status 1 and its
# one line, never by a signal or a sanitizer's report.
# Usage: window_faults_test.sh <game binary> <game folder> <scene>...
# Scenes: title ranking sound opening play pause.
game=$1
folder=$2
shift 2
work=$(mktemp -d)
. "$(dirname "$0")/x_session.sh"
trap stop_all EXIT
need_tools Xvfb xdotool

# Keys from the title screen into the scene.
enter_scene() {
  case $1 in
    title) ;;
    ranking) tap Down; tap z ;;
    sound) tap Down; tap Down; tap z ;;
    opening) tap z; sleep 1 ;;
    play | pause)
      tap z
      for _ in $(seq 40); do tap z; done
      [ "$1" = pause ] && tap F1
      ;;
    *) fail "unknown scene $1" ;;
  esac
  sleep 0.5
}

expect_end() {
  label=$1
  words=$2
  for _ in $(seq 50); do
    kill -0 "$gamepid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$gamepid" 2>/dev/null && fail "$label: the game did not end"
  status=0
  wait "$gamepid" || status=$?
  gamepid=""
  [ "$status" = 1 ] || fail "$label: status $status"
  grep -q "$words" "$work/game.log" || fail "$label: no line \"$words\""
  if grep -qE 'Sanitizer|runtime error' "$work/game.log"; then
    fail "$label: a sanitizer spoke"
  fi
  echo "ok ($label): $(tr '\n' ' ' <"$work/game.log")"
}

# A server just started in place of a killed one has, on a loaded machine,
# once turned the game away though it took xdotool's connection: the game
# then says it has no display, which is its part done right. It is given a
# second server once.
start_x_and_game() {
  start_x
  "$game" >"$work/probe.log" 2>&1 &
  probe=$!
  sleep 1
  if ! kill -0 "$probe" 2>/dev/null &&
    grep -q 'no display to open the window on' "$work/probe.log"; then
    echo "note: a fresh X server turned the game away; starting another"
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
    start_x
  else
    kill "$probe" 2>/dev/null
    wait "$probe" 2>/dev/null
  fi
  start_game "$game"
}

cd "$folder" || fail "no game folder $folder"
for scene in "$@"; do
  start_x_and_game
  enter_scene "$scene"
  xdotool windowclose "$window" 2>/dev/null
  expect_end "$scene, window destroyed" "the window was lost"
  start_game "$game"
  enter_scene "$scene"
  # The next scene's server may start only once this one has gone, socket
  # and all.
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null
  xvfb=""
  expect_end "$scene, display lost" "the display was lost"
done
