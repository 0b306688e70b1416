#!/bin/sh
# Without a display the game must fail with one line and status 1, never run
# on unseen: once with no X server at all (SDL left to choose its driver),
# once with the X11 driver asked for and no server to answer it.
# Usage: no_display_test.sh <game binary> <game folder>
game=$1
folder=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$folder" || { echo "FAIL: no game folder $folder"; exit 1; }

# $2: what the line must say of the reason.
expect_no_display() {
  label=$1
  reason=$2
  shift 2
  # A game that runs on in an unseen window is stopped by timeout (124).
  # A login session has its runtime folder; without one the Wayland client
  # library prints a line of its own.
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" \
    SDL_AUDIODRIVER=dummy "$@" \
    timeout 20 "$game" >"$work/out" 2>&1
  status=$?
  lines=$(grep -c . "$work/out")
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] ||
    ! grep -q '^no display to open the window on' "$work/out" ||
    ! grep -qF "$reason" "$work/out"; then
    echo "FAIL ($label): status $status, output:"
    cat "$work/out"
    exit 1
  fi
  echo "ok ($label): $(cat "$work/out")"
}

expect_no_display "SDL chooses" "neither DISPLAY nor WAYLAND_DISPLAY is set" \
  env -u SDL_VIDEODRIVER
expect_no_display "x11 asked for" "x11 not available" env SDL_VIDEODRIVER=x11
# DISPLAY names a server that is not there: the line says which.
expect_no_display "no server on DISPLAY" "x11 on :4711: x11 not available" \
  env -u SDL_VIDEODRIVER DISPLAY=:4711
