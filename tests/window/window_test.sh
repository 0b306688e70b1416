#!/bin/sh
# Starts the game under Xvfb, checks the window's caption and that it draws,
# then holds Escape and expects the game to end with status 0.
# Usage: window_test.sh <game binary> <game folder>
game=$1
folder=$2
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed"; exit 77; }

work=$(mktemp -d)
xvfb=""
gamepid=""
cleanup() {
  [ -n "$gamepid" ] && kill "$gamepid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/game.log" ] && { echo "--- game output"; cat "$work/game.log"; }
  exit 1
}

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(cat "$work/display")
export DISPLAY
# No sound card on a test machine; the game runs on without one anyway.
SDL_AUDIODRIVER=dummy
export SDL_AUDIODRIVER

cd "$folder" || fail "no game folder $folder"
"$game" >"$work/game.log" 2>&1 &
gamepid=$!

window=""
for _ in $(seq 200); do
  kill -0 "$gamepid" 2>/dev/null || fail "the game ended before its window showed"
  for w in $(xdotool search --pid "$gamepid" 2>/dev/null); do
    if xprop -id "$w" _NET_WM_NAME 2>/dev/null | grep -q '='; then
      window=$w
    fi
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window of the game found"

caption=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
[ "$caption" = "ツムギの夜間脱出" ] || fail "caption is \"$caption\""

# The title screen is drawn once loading is over.
drawn=0
for _ in $(seq 60); do
  import -window root "$work/shot.png" 2>/dev/null
  brightest=$(convert "$work/shot.png" -format '%[fx:maxima]' info: 2>/dev/null)
  case "$brightest" in
    ""|0) sleep 0.5 ;;
    *) drawn=1; break ;;
  esac
done
[ "$drawn" = 1 ] || fail "the screen stays black"

# Without a window manager windowactivate fails: give the window the input
# focus and put the pointer on it. A key tapped faster than a frame is not
# seen, so Escape is held for a while.
xdotool windowfocus "$window" 2>/dev/null
xdotool mousemove --window "$window" 320 240 2>/dev/null
sleep 0.2
xdotool keydown Escape
sleep 0.15
xdotool keyup Escape

status=""
for _ in $(seq 100); do
  if ! kill -0 "$gamepid" 2>/dev/null; then
    wait "$gamepid"
    status=$?
    break
  fi
  sleep 0.1
done
[ -n "$status" ] || fail "the game did not end on Escape"
gamepid=""
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "caption \"$caption\", screen drawn, ended on Escape with status 0"
