#!/bin/sh
# In each scene named: the close button (a WM_DELETE_WINDOW message) must end
# the game with status 0 and nothing said; the window destroyed from
# outside, and the display server killed, with status 1 and its one line.
# Always within five seconds, never by a signal or a sanitizer's report.
# Usage: window_faults_test.sh <game binary> <game folder> <scene>...
# Scenes: loading title ranking sound opening play pause map gameover
# result nameentry. FAULT_SHOTS=DIR keeps a picture of each scene at its
# fault.
game=$1
folder=$(cd "$2" && pwd)
shift 2
work=$(mktemp -d)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"
staged=$(mktemp -d)
trap 'stop_all; rm -rf "$staged"' EXIT
need_tools Xvfb xdotool
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || {
  echo "python3-xlib is not installed"
  exit 77
}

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
    loading)
      # Every picture and sound a file of 120 MiB that is not one: each is
      # read whole before it is refused, and start-up takes seconds.
      find "$staged/game/GameData/Picture" "$staged/game/GameData/Sound" \
        -type f | while read -r file; do
        rm "$file"
        truncate -s 120M "$file"
      done
      ;;
  esac
  cd "$staged/game"
}

folder_for() {
  case $1 in
    loading | gameover | result | nameentry) stage_folder "$1" ;;
    *) cd "$folder" ;;
  esac
}

# Keys from the title screen into the scene.
enter_scene() {
  case $1 in
    loading | title) ;;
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
  [ "$1" = loading ] || sleep 0.5
}

# Expects the game to end with status $2 and a line saying $3 (status 0:
# nothing said but the refused files of the loading scene).
expect_end() {
  label=$1
  expected=$2
  words=$3
  for _ in $(seq 50); do
    kill -0 "$gamepid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$gamepid" 2>/dev/null && fail "$label: the game did not end"
  status=0
  wait "$gamepid" || status=$?
  gamepid=""
  [ "$status" = "$expected" ] || fail "$label: status $status"
  if [ -n "$words" ]; then
    grep -q "$words" "$work/game.log" || fail "$label: no line \"$words\""
  elif grep -qv ': not a' "$work/game.log"; then
    fail "$label: it said $(cat "$work/game.log")"
  fi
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
  /usr/bin/python3 "$here/close_window.py" "$window" ||
    fail "$scene: could not ask the window to close"
  expect_end "$scene, close button" 0 ""
  if [ "$scene" = loading ]; then
    # Closed at once (each file takes a tenth of a second or more here), it
    # must not have read on through every file.
    read=$(grep -c ': not a' "$work/game.log")
    files=$(find GameData/Picture GameData/Sound -type f | wc -l)
    [ "$read" -lt "$files" ] || fail "loading: all $read files read after the close"
    echo "loading: closed after $read of $files files"
  fi
  folder_for "$scene"
  start_game "$game"
  enter_scene "$scene"
  xdotool windowclose "$window" 2>/dev/null
  expect_end "$scene, window destroyed" 1 "the window was lost"
  folder_for "$scene"
  start_game "$game"
  enter_scene "$scene"
  # The next scene's server may start only once this one has gone, socket
  # and all.
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null
  xvfb=""
  expect_end "$scene, display lost" 1 "the display was lost"
done
