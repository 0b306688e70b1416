#!/bin/sh
# Starts the game under Xvfb, checks the window's caption and that it draws,
# then holds Escape and expects the game to end with status 0.
# Usage: window_test.sh <game binary> <game folder>
game=$1
folder=$2
work=$(mktemp -d)
. "$(dirname "$0")/x_session.sh"
trap stop_all EXIT
need_tools Xvfb

start_x
cd "$folder" || fail "no game folder $folder"
start_game "$game"
title=$(caption)
[ "$title" = "ツムギの夜間脱出" ] || fail "caption is \"$title\""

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

quit_game
echo "caption \"$title\", screen drawn, ended on Escape with status 0"
