#!/usr/bin/env bash
# The long fault runs: kill -9 at random moments of the ranking save KILLS
# times, two games clearing at once in one folder 40 times, then the close
# button, the window destroyed from outside and the display lost in every
# scene under Xvfb.
#   scripts/faults.sh [KILLS]      default 1000
# Environment: FAULTS_BUILD (the build folder, default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${FAULTS_BUILD:-$root/build}
cmake --build "$build" --target nightescape nightescape-ranking-saver \
  nightescape-replay \
  -j"$(nproc)" >/dev/null
sh tests/faults/kill_during_save_test.sh "$build/nightescape-ranking-saver" \
  "${1:-1000}"
sh tests/faults/two_games_clear_at_once_test.sh "$build/nightescape-replay" \
  "$root/game" 40
sh tests/window/window_faults_test.sh "$build/nightescape" "$root/game" \
  loading title ranking sound opening play pause map gameover result nameentry
