#!/bin/sh
# The window destroyed from outside, and the display server killed, in each
# scene named: the game must end within five seconds with status 1 and its
# one line, never by a signal or a sanitizer's report.
# Usage: window_faults_test.sh <game binary> <game folder> <scene>...
# Scenes: title ranking sound opening play pause map gameover result
# nameentry. FAULT_SHOTS=DIR keeps a picture of each scene at its fault.
game=$1
folder=$(cd "$2" && pwd)
shift 2
work=$(mktemp -d)
. "$(dirname "$0")/x_session.sh"
staged=$(mktemp -d)
trap 'stop_all; rm -rf "$staged"' EXIT
need_tools Xvfb xdotool

# The shipped school reaches a game over or a clear only after minutes of
# play. A copy of it without the opening's texts, whose first stage has a
# guard looking at her start tile or a clear on it, brings them at once.
stage_folder() {
  rm -rf "$staged/game"
  cp -r "$folder" "$staged/game"
  rm -f "$staged/game/Data/"* "$staged/game/GameData/TextData/opmessage.txt" \
    "$staged/game/GameData/TextData/opmessage2.txt"
  case $1 in
    gameover)
      printf '15,38,U,8,.60\r\n' \
        >"$staged/game/GameData/EnemyData/stagef1p_enemy.txt"
      ;;
    result | nameentry)
      printf 'column,row,mode,conditions,commands\r\n15,36,0,onst,gameclear(1)\r\n' \
        >"$staged/game/GameData/EventData/stagef1p_event.csv"
      ;;
  esac
  cd "$staged/game"
}

folder_for() {
  case $1 in
    gameover | result | nameentry) stage_folder "$1" ;;
    *) cd "$folder" ;;
  esac
}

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
    map)
      tap z
      for _ in $(seq 40); do tap z; done
      tap Shift_R
      ;;
    gameover | result) tap z; tap z; tap z; sleep 3 ;;
    nameentry)
      tap z
      for _ in $(seq 16); do tap z; sleep 0.3; done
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

for scene in "$@"; do
  folder_for "$scene"
  start_x
  start_game "$game"
  enter_scene "$scene"
  # FAULT_SHOTS=DIR keeps a picture of each scene as the fault came.
  if [ -n "${FAULT_SHOTS:-}" ]; then
    import -window root "$FAULT_SHOTS/$scene.png" 2>/dev/null || true
  fi
  xdotool windowclose "$window" 2>/dev/null
  expect_end "$scene, window destroyed" "the window was lost"
  folder_for "$scene"
  start_game "$game"
  enter_scene "$scene"
  # The next scene's server may start only once this one has gone, socket
  # and all.
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null
  xvfb=""
  expect_end "$scene, display lost" "the display was lost"
done
