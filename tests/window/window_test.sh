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
wait_for_drawn_screen

quit_game
echo "caption \"$title\", screen drawn, ended on Escape with status 0"
