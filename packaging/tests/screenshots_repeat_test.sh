#!/bin/sh
# The committed screenshots are what take_screenshots.sh takes today, byte
# for byte: the script is repeatable, and the screenshots are not stale
# (after the pictures change, run it again and commit what it writes).
# Usage: screenshots_repeat_test.sh <replay tool> <screenshots folder>
replay=$1
folder=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$folder/take_screenshots.sh" "$replay" "$work" >"$work/log" 2>&1 || {
  echo "FAIL: take_screenshots.sh failed: $(cat "$work/log")"
  exit 1
}
status=0
for picture in "$work"/*.png; do
  name=$(basename "$picture")
  cmp -s "$picture" "$folder/$name" || {
    echo "FAIL: $name differs from the committed one: run $folder/take_screenshots.sh"
    status=1
  }
done
[ "$status" = 0 ] && echo "the screenshots come out as committed"
exit $status
