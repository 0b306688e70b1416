#!/usr/bin/env bash
# The layer check on a small school of its own: the right graph passes, and
# each planted fault fails with its line.
#   layer_check_test.sh CHECK FIXTURES
set -u
check=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$fixtures"/README.md "$work"/
mkdir -p "$work"/src

status=0
# graph, expected status, words of the expected line
while IFS='|' read -r graph expected words; do
  sed "s#@ROOT@#$work#g" "$fixtures/$graph" >"$work/graph.tsv"
  out=$(bash "$check" "$work" "$work/graph.tsv" 2>&1)
  got=$?
  if [ $got -ne "$expected" ] || [[ $out != *"$words"* ]]; then
    echo "$graph: status $got, wanted $expected with \"$words\"; the check said:"
    echo "$out"
    status=1
  fi
done <<'CASES'
good_graph.tsv|0|the layers hold
link_upward_graph.tsv|1|src/stage/stage_map: stage_map (layer 2) links stage (layer 6)
same_layer_graph.tsv|1|stage_map (layer 2) links audio (layer 2)
library_without_layer_graph.tsv|1|library stage_extra has no layer
CASES
[ $status -eq 0 ] && echo "the layer check refuses every planted link"
exit $status
