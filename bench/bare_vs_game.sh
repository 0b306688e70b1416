#!/bin/sh
# The game's cost in a real window beside a bare SDL2 program that fills and
# presents a 640 x 480 window surface 60 times a second, in one run under
# one Xvfb: CPU share and resident memory per scene, exec to the first
# frame shown, and the frame intervals as SDL_UpdateWindowSurface returns,
# each also as a ratio to the bare program's. Each scene also tells how many
# of its frames repeated the last one (drawn and copied by no one: the
# platform skips them) and the CPU share over those frames alone.
# Usage: bench/bare_vs_game.sh BUILD_DIR [GAME_DIR] [BARE_SECONDS]
# The game plays the recorded Normal run (tests/game/runs/normal.txt), with
# ten seconds on the title first and the school map opened for two seconds
# at the start of play, on a copy of GAME_DIR (the shipped game/).
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
game=${2:-$here/../game}
seconds=${3:-20}
work=$(mktemp -d)
. "$here/../tests/window/x_session.sh"
trap stop_all EXIT
cp -r "$game" "$work/game"
rm -f "$work/game/Data/"*
# Line 1 holds the title; line 26 is the first still frame of play.
awk 'NR == 1 { print "600 "; next }
     { print }
     NR == 26 { print "1 RShift"; print "120 "; print "1 RShift"; print "2 " }' \
  "$here/../tests/game/runs/normal.txt" >"$work/script.txt"
start_x
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
BENCH_EXEC_NS=$(date +%s%N) "$build/bench/bare/bare_window" "$seconds" \
  >"$work/bare.out"
BENCH_EXEC_NS=$(date +%s%N) "$build/bench/shell/shell_run_bench" --window \
  --script "$work/script.txt" "$work/game" >"$work/game.out" 2>&1 ||
  { cat "$work/game.out"; exit 1; }
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
cat "$work/bare.out"
if [ -n "${KEEP:-}" ]; then cp "$work/bare.out" "$work/game.out" "$KEEP"; fi
awk '
  FNR == NR {
    if ($0 ~ /^bare exec/) exec = $6
    if ($0 ~ /^bare resident/) rss = $3
    if ($0 ~ /^bare CPU/) cpu = $3
    if ($0 ~ /^bare intervals/) { p50 = $8; p99 = $11; mx = $14 }
    next
  }
  /^scene\t/ {
    split($0, f, "\t")
    split(f[3], n, " "); split(f[4], c, " "); split(f[5], m, " ")
    split(f[6], u, " "); split(f[7], uc, " ")
    printf "%-11s %6d frames  CPU %5.2f %% = %4.2f x bare (%.2f %%)  resident up to %5.1f MB = %+5.1f MB on the first title frame\n",
      f[2], n[1], c[1], c[1] / cpu, cpu, m[1], m[1] - title
    if (u[1] > 0)
      printf "%-11s %6d of them unchanged, CPU on those %5.2f %% = %4.2f x bare\n",
        "", u[1], uc[1], uc[1] / cpu
    next
  }
  /^exec to first shown/ {
    printf "exec to first shown: %.1f ms = %.2f x bare (%.1f ms)\n", $5, $5 / exec, exec
    next
  }
  /^shown intervals/ {
    printf "intervals p50 %.3f ms = %.3f x bare, p99 %.3f ms = %.3f x bare, max %.3f ms (bare %.3f)\n",
      $8, $8 / p50, $11, $11 / p99, $14, mx
    next
  }
  /^start-up/ {
    title = $13
    printf "main to the first title frame: %.1f ms; resident at the first title frame: %.1f MB = %.2f x bare (%.1f MB)\n",
      $7 + 0, title, title / rss, rss
  }
' "$work/bare.out" "$work/game.out"
