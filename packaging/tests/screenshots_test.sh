#!/bin/sh
# Every screenshot the metainfo names is a committed picture of the size it
# declares, and every committed picture is named.
# Usage: screenshots_test.sh <metainfo file> <screenshots folder>
metainfo=$1
folder=$2
command -v identify >/dev/null 2>&1 || {
  echo "identify is not installed"
  exit 77
}
named=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">[^<]*/\([^/<]*\)</image>.*|\3 \1x\2|p' "$metainfo")
[ -n "$named" ] || { echo "FAIL: $metainfo names no screenshot"; exit 1; }
echo "$named" | while read -r name size; do
  got=$(identify -format '%m %wx%h' "$folder/$name" 2>/dev/null)
  [ "$got" = "PNG $size" ] || { echo "FAIL: $name is \"$got\", named as PNG $size"; exit 1; }
done || exit 1
for picture in "$folder"/*.png; do
  echo "$named" | grep -q "^$(basename "$picture") " ||
    { echo "FAIL: $(basename "$picture") is named in no screenshot"; exit 1; }
done
echo "screenshots named and found:"
echo "$named"
