#!/bin/sh
# Runs a command in a copy of the game folder without its rankings, so that
# nothing is written into the game.
# Usage: in_game_copy.sh <game folder> <command> [argument...]
folder=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$folder" "$work/game" && rm -f "$work"/game/Data/* && cd "$work/game" &&
  "$@"
