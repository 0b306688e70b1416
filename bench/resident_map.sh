#!/bin/sh
# Where the resident memory goes at the title: the game (on a copy of
# GAME_DIR, ten seconds on the title) and the bare SDL2 program, each in a
# real window under one Xvfb, their /proc/PID/smaps read SECONDS after the
# start and summed by kind of mapping, side by side in kB.
# Usage: bench/resident_map.sh BUILD_DIR [GAME_DIR] [SECONDS]
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
game=${2:-$here/../game}
seconds=${3:-4}
work=$(mktemp -d)
. "$here/../tests/window/x_session.sh"
trap stop_all EXIT
cp -r "$game" "$work/game"
rm -f "$work/game/Data/"*
printf '600 \n' >"$work/script.txt"
start_x
# smaps of a program started now, read after $seconds.
snapshot() {
  out=$1
  shift
  "$@" >/dev/null 2>&1 &
  pid=$!
  sleep "$seconds"
  cat "/proc/$pid/smaps" >"$out"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
snapshot "$work/bare.smaps" "$build/bench/bare/bare_window" $((seconds + 2))
snapshot "$work/game.smaps" "$build/bench/shell/shell_run_bench" --window \
  --script "$work/script.txt" "$work/game"
awk '
  function kind(name) {
    if (name == "" || name == "[heap]") return "heap and anonymous (malloc, mmap)"
    if (name ~ /^\[stack/) return "stacks"
    if (name ~ /SYSV/) return "X shared-memory frame"
    if (name ~ /fontconfig/) return "fontconfig caches"
    if (name ~ /\/locale\/|gconv|X11\/locale/) return "locale data"
    if (name ~ /harfbuzz|glib|graphite|pcre2|brotli|freetype|fontconfig|SDL2_ttf|expat/)
      return "libraries: text (SDL_ttf and below)"
    if (name ~ /libpng|libz\.|vorbis|libogg/) return "libraries: pictures and sound files"
    if (name ~ /stdc\+\+|libc\.|libm\.|ld-linux|libgcc/) return "libraries: C and C++ runtime"
    if (name ~ /\.so/) return "libraries: SDL, X11, audio and the rest"
    if (name ~ /^\[/) return "kernel mappings"
    return "the program itself"
  }
  FNR == 1 { file++ }
  /^[0-9a-f]+-[0-9a-f]+ / { name = $6; for (i = 7; i <= NF; i++) name = name " " $i; next }
  /^Rss:/ { k = kind(name); kb[k, file] += $2; kinds[k] = 1; total[file] += $2 }
  END {
    printf "%-40s %9s %9s\n", "resident kB", "bare", "game"
    for (k in kinds) printf "%-40s %9d %9d\n", k, kb[k, 1], kb[k, 2]
    printf "%-40s %9d %9d\n", "total", total[1], total[2]
  }
' "$work/bare.smaps" "$work/game.smaps"
