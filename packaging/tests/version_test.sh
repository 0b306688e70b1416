#!/bin/sh
# One version everywhere: the build's, the changelog's, the manual pages',
# the game's and the launcher's --version; and --help is usage on stdout
# with status 0.
# Usage: version_test.sh <version> <debian/changelog> <game> <launcher>
#        <manual page>...
version=$1
changelog=$2
game=$3
launcher=$4
shift 4
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
logged=$(sed -n '1s/^nightescape (\([^)]*\)).*/\1/p' "$changelog")
[ "$logged" = "$version" ] || fail "debian/changelog says $logged, the build $version"
for page in "$@"; do
  grep -q "^\.TH .* \"nightescape $version\" " "$page" ||
    fail "$page does not name version $version"
done
for command in "$game" "$launcher"; do
  said=$("$command" --version 2>&1) || fail "$command --version failed"
  [ "$said" = "nightescape $version" ] || fail "$command --version says \"$said\""
  help=$("$command" --help 2>/dev/null) || fail "$command --help failed"
  case $help in
  "usage: nightescape "*) ;;
  *) fail "$command --help prints \"$help\"" ;;
  esac
  "$command" --nonsense >/dev/null 2>&1
  [ $? = 2 ] || fail "$command takes an unknown option"
done
[ "$failures" = 0 ] || exit 1
echo "version $version everywhere; --help prints the usage"
