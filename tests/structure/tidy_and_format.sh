#!/usr/bin/env bash
# Every C++ file of the repository is formatted as .clang-format says, and
# the game's and the tools' sources pass the checks of .clang-tidy (with
# "all", the tests' and the benchmarks' too: four times as long). Skipped
# (77) when clang-format or clang-tidy is not installed.
#   tidy_and_format.sh SOURCE_ROOT BUILD_DIR [all]
set -u
root=$1
build=$2
folders="src|tools"
[ "${3:-}" = all ] && folders="src|tools|tests|bench"
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)
format=$(command -v clang-format-14 || command -v clang-format)
if [ -z "$tidy" ] || [ -z "$format" ] || ! command -v clang-tidy >/dev/null; then
  echo "clang-format or clang-tidy is not installed: skipped"
  exit 77
fi
cd "$root" || exit 1
status=0
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  sources=$(git ls-files '*.cpp' '*.h')
else
  sources=$(find src tools tests bench -name '*.cpp' -o -name '*.h')
fi
if ! echo "$sources" | xargs "$format" --dry-run -Werror; then
  echo "not formatted: run clang-format -i on the files above"
  status=1
fi
if ! "$tidy" -p "$build" -j "$jobs" -quiet "$root/($folders)/" \
  >"$build/clang-tidy.log" 2>&1; then
  grep -E 'warning:|error:' "$build/clang-tidy.log" | grep -v 'warnings generated'
  echo "clang-tidy found the above (all of it in $build/clang-tidy.log)"
  status=1
fi
[ $status -eq 0 ] && echo "formatted and tidy"
exit $status
