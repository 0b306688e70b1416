#!/usr/bin/env bash
# The layers hold: only src/platform/ includes SDL, libpng, fontconfig,
# iconv, Xlib or vorbis; outside the platform only platform.h of it is
# included; no target includes a header of a library it does not link
# itself; and each library of src/ links only libraries of lower layers than
# its own, as the table in README.md gives them.
#   check_includes.sh SOURCE_ROOT LINK_GRAPH
set -u
root=$1
graph=$2
status=0

leaks=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL|png\.h|fontconfig/|iconv|vorbis/|X11/)' \
  "$root"/src "$root"/tools "$root"/tests "$root"/bench \
  --include='*.cpp' --include='*.h' | grep -v "^$root/src/platform/")
if [ -n "$leaks" ]; then
  echo "media headers outside src/platform/:"
  echo "$leaks"
  status=1
fi

# Which library a header belongs to: the one whose folder holds it.
declare -A owner
while IFS=$'\t' read -r name type dir links sources; do
  case $type in *_LIBRARY) ;; *) continue ;; esac
  for header in "$dir"/*.h; do
    [ -e "$header" ] && owner[$(basename "$header")]=$name
  done
done <"$graph"

# Checks the includes of one file of target $name; a header of the file's
# own folder that no library owns (a test's helper) is checked as part of
# the file.
check_file() {
  local file=$1 included header library
  for included in $(sed -nE 's/^#include "([^"]+)".*/\1/p' "$file"); do
    header=$(basename "$included")
    library=${owner[$header]:-}
    if [ -z "$library" ]; then
      local helper
      helper=$(dirname "$file")/$included
      if [ -e "$helper" ] && [ -z "${seen[$helper]:-}" ]; then
        seen[$helper]=1
        check_file "$helper"
      fi
    elif [ "$library" = "$name" ]; then
      continue
    elif [ "$library" = platform ] && [ "$header" != platform.h ]; then
      echo "${file#"$root"/}: includes $header, which the platform keeps to itself"
      status=1
    elif [[ " $links " != *" $library "* ]]; then
      echo "${file#"$root"/}: includes $header of $library, which $name does not link"
      status=1
    fi
  done
}

while IFS=$'\t' read -r name type dir links sources; do
  declare -A seen=()
  for source in $sources; do
    case $source in /*) ;; *) source=$dir/$source ;; esac
    check_file "$source"
  done
  case $type in
    *_LIBRARY) for header in "$dir"/*.h; do [ -e "$header" ] && check_file "$header"; done ;;
  esac
  unset seen
done <"$graph"

# The layer of each library, from the table in the README: a library links
# only libraries of lower layers, and sits in the folder the table gives.
declare -A layer folder
while read -r number library place; do
  layer[$library]=$number
  folder[$library]=${place%/}
done < <(sed -nE 's#^[[:space:]]+([0-9]+)[[:space:]]+([a-z_]+)[[:space:]]+(src/[^[:space:]]*).*#\1 \2 \3#p' \
  "$root"/README.md)
if [ ${#layer[@]} -eq 0 ]; then
  echo "README.md: no layer table (lines of layer, library, folder)"
  status=1
fi
while IFS=$'\t' read -r name type dir links sources; do
  case $type in *_LIBRARY) ;; *) continue ;; esac
  case $dir in "$root"/src/*) ;; *) continue ;; esac
  if [ -z "${layer[$name]:-}" ]; then
    echo "${dir#"$root"/}: library $name has no layer in the README's table"
    status=1
    continue
  fi
  if [ "${dir#"$root"/}" != "${folder[$name]}" ]; then
    echo "${dir#"$root"/}: library $name stands in the README's table in ${folder[$name]}/"
    status=1
  fi
  for library in $links; do
    [ -n "${layer[$library]:-}" ] || continue
    if [ "${layer[$library]}" -ge "${layer[$name]}" ]; then
      echo "${dir#"$root"/}: $name (layer ${layer[$name]}) links $library (layer ${layer[$library]}); a library links only lower layers"
      status=1
    fi
  done
done <"$graph"

[ $status -eq 0 ] && echo "the layers hold"
exit $status
