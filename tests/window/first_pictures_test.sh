#!/bin/sh
# The two pictures loaded before the loading text is shown are decoded on
# threads while that frame is shown. Damaged (one whose chunks are broken,
# one whose chunks are sound but whose data does not decode), each is a
# missing picture with its one line, the title is drawn, and the game ends
# on Escape with status 0.
# Usage: first_pictures_test.sh <game binary> <game folder> <fixtures>
game=$1
folder=$2
fixtures=$3
work=$(mktemp -d)
. "$(dirname "$0")/x_session.sh"
trap stop_all EXIT
need_tools Xvfb xdotool

cp -r "$folder" "$work/game"
rm -f "$work/game/Data/"*
cp "$fixtures/png_IDAT_chunk_past_end.png" "$work/game/GameData/Picture/rankin.png"
cp "$fixtures/png_IDAT_not_zlib.png" "$work/game/GameData/Picture/リザルト画面.png"

start_x
cd "$work/game" || fail "no game folder"
start_game "$game"
wait_for_drawn_screen
quit_game

sort "$work/game.log" >"$work/lines"
cat >"$work/expected" <<'LINES'
GameData/Picture/rankin.png: not a picture: the IDAT chunk at byte 33 runs past the end of the file (14 bytes and its CRC claimed, 10 there)
GameData/Picture/リザルト画面.png: not a picture: a PNG that cannot be decoded (IDAT: incorrect header check)
LINES
# The sound device's own complaint, on a machine without one, is no
# concern of this test.
grep -v '^no sound\|^ALSA lib' "$work/lines" >"$work/ours" || true
cmp -s "$work/ours" "$work/expected" ||
  fail "the lines were not one for each picture: $(cat "$work/ours")"
echo "both damaged pictures missing with one line each; title drawn; Escape ended it"
