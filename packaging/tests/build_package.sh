#!/bin/sh
# Builds the Debian packages as a packager would, with dpkg-buildpackage on
# a clean copy of the source (no build folder, no rankings, no git), with
# no locale set, and leaves the packages and the .changes in OUT for the
# tests that check and install them. Skipped (77) without the tools.
# Usage: build_package.sh <source folder> <OUT>
source=$1
out=$2
rm -rf "$out"
for tool in dpkg-buildpackage dh dpkg-deb; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "$tool is not installed"
    exit 77
  }
done
mkdir -p "$out/src" || exit 1
(cd "$source" && tar -c --exclude='./build*' --exclude=./.git \
  --exclude='./game/Data/*' --exclude=./out --exclude='__pycache__' .) |
  tar -x -C "$out/src" || {
  echo "FAIL: cannot copy $source"
  exit 1
}
# What the build may not use: the caller's locale, the home, and a network
# (cut off where a namespace of its own can be had).
mkdir "$out/home"
offline=""
if unshare -n true 2>/dev/null; then
  offline="unshare -n"
elif unshare -rn true 2>/dev/null; then
  offline="unshare -rn"
fi
echo "building ${offline:+offline, }with no locale"
if ! (cd "$out/src" && $offline env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  HOME="$out/home" DEB_BUILD_OPTIONS="parallel=4" \
  dpkg-buildpackage -b -us -uc) >"$out/build.log" 2>&1; then
  echo "FAIL: dpkg-buildpackage failed; the end of its log:"
  tail -n 40 "$out/build.log"
  exit 1
fi
rm -rf "$out/src" "$out/home"
ls "$out"
