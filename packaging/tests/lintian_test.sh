#!/bin/sh
# Every package built passes lintian without an error or a warning, and its
# binaries carry the hardening Debian's builds give: stack protector,
# FORTIFY, read-only relocations bound at once, position independence.
# Usage: lintian_test.sh <folder of build_package.sh>
out=$1
set -- "$out"/*.changes
[ -f "$1" ] || {
  echo "no packages built"
  exit 77
}
changes=$1
command -v lintian >/dev/null 2>&1 || {
  echo "lintian is not installed"
  exit 77
}
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$out" \
  lintian --pedantic --info "$changes" >"$out/lintian.txt" 2>&1
grep -v '^running with root privileges' "$out/lintian.txt"
if grep -q '^[EW]:' "$out/lintian.txt"; then
  fail "lintian: $(grep -c '^E:' "$out/lintian.txt") errors, $(grep -c '^W:' "$out/lintian.txt") warnings"
fi

root=$out/hardening
rm -rf "$root"
for deb in "$out"/nightescape_*.deb; do
  dpkg-deb -x "$deb" "$root" || fail "cannot unpack $deb"
done
for binary in usr/games/nightescape-replay usr/games/nightescape-check \
  usr/libexec/nightescape/nightescape usr/libexec/nightescape/nightescape-record; do
  file=$root/$binary
  [ -f "$file" ] || {
    fail "no /$binary"
    continue
  }
  readelf -W -h "$file" | grep -q 'Type: *DYN' || fail "$binary is not PIE"
  readelf -W -l "$file" | grep -q GNU_RELRO || fail "$binary has no RELRO"
  readelf -W -d "$file" | grep -q 'FLAGS.*NOW' || fail "$binary is not bound now"
  symbols=$(readelf -W --dyn-syms "$file")
  echo "$symbols" | grep -q __stack_chk_fail || fail "$binary has no stack protector"
  echo "$symbols" | grep -q '__[a-z]*_chk@' || fail "$binary has no FORTIFY functions"
done
rm -rf "$root"
[ "$failures" = 0 ] || exit 1
echo "lintian clean on $(basename "$changes"); every binary hardened"
