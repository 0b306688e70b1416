#!/bin/sh
# The launcher alone, in a made-up install whose game is a stand-in that
# tells where it was started: it makes and mends the player's game folder
# without losing a ranking file, follows no Data link out of the folder,
# takes paths as they are, plays a game folder of the player's own with
# --dir, starts the game where the rankings cannot be written, and fails
# with one clear line, shown in a message box too, where it cannot make the
# folder.
# Usage: launcher_test.sh <launcher> <launcher to game> <launcher to data>
#        <launcher to recorder>
launcher=$1
to_game=$2
to_data=$3
to_recorder=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
HOME=$work/home
STUB_LOG=$work/stub.log
export HOME STUB_LOG

prefix=$work/prefix
mkdir -p "$prefix/bin" "$work/home"
cp "$launcher" "$prefix/bin/nightescape"
game=$prefix/bin/$to_game
mkdir -p "$(dirname "$game")" "$prefix/bin/$to_data/MapData"
echo map >"$prefix/bin/$to_data/MapData/AtariData.csv"
data=$(readlink -f "$prefix/bin/$to_data")
# Asked to show a failure, the stand-in keeps the text.
cat >"$game" <<'END'
#!/bin/sh
if [ "${1:-}" = --show-error ]; then
  printf '%s\n' "$2" >"$STUB_LOG.box"
  exit 0
fi
pwd -P >"$STUB_LOG"
[ -f GameData/MapData/AtariData.csv ] && echo "data found" >>"$STUB_LOG"
[ $# = 0 ] || echo "arguments: $*" >>"$STUB_LOG"
END
chmod +x "$game"
# The recorder's stand-in writes the same, and the name it runs under.
sed 's/^pwd -P/{ pwd -P; echo recorder; }/' "$game" >"$prefix/bin/$to_recorder"
chmod +x "$prefix/bin/$to_recorder"

failures=0
case=""
fail() {
  echo "FAIL ($case): $*"
  [ -n "$out" ] && echo "  launcher said: $out"
  failures=$((failures + 1))
}

# Runs env with the arguments given; sets status and out.
run() {
  : >"$STUB_LOG"
  rm -f "$STUB_LOG.box"
  out=$(env "$@" 2>&1)
  status=$?
}
# Runs the launcher with the data home $1.
start_at() {
  run XDG_DATA_HOME="$1" "$prefix/bin/nightescape"
}

# The game ran in folder $1 and found its data there.
expect_started_in() {
  [ "$status" = 0 ] || fail "status $status"
  [ "$(head -n 1 "$STUB_LOG")" = "$(readlink -f "$1")" ] ||
    fail "the game ran in \"$(head -n 1 "$STUB_LOG")\", not $1"
  grep -qx "data found" "$STUB_LOG" || fail "the game found no GameData"
  [ -L "$1/GameData" ] && [ "$(readlink "$1/GameData")" = "$data" ] ||
    fail "GameData is not a link to $data"
  [ -d "$1/Data" ] || fail "no Data folder"
}

# Status 1, one line that says $1, and the game never started.
expect_refused() {
  [ "$status" = 1 ] || fail "status $status, not 1"
  [ "$(printf '%s\n' "$out" | grep -c .)" = 1 ] || fail "not one line"
  case $out in
  "nightescape: "*"$1"*) ;;
  *) fail "the message does not say \"$1\"" ;;
  esac
  [ -s "$STUB_LOG" ] && fail "the game was started"
  [ "$(cat "$STUB_LOG.box" 2>/dev/null)" = "${out#nightescape: }" ] ||
    fail "the message box said \"$(cat "$STUB_LOG.box" 2>/dev/null)\""
}

put_rankings() {
  mkdir -p "$1"
  printf 'Aki,61\r\n' >"$1/rank.dat"
  printf 'Bo,62\r\n' >"$1/deathmoderank.dat"
  printf 'Cy,63\r\n' >"$1/krank.dat"
}
expect_rankings_in() {
  [ "$(cat "$1/rank.dat" "$1/deathmoderank.dat" "$1/krank.dat")" = \
    "$(printf 'Aki,61\r\nBo,62\r\nCy,63\r')" ] || fail "the ranking files in $1 changed"
}

case="a first start makes the folder"
start_at "$work/new/share"
expect_started_in "$work/new/share/nightescape"
[ -z "$out" ] || fail "a first start says something"

case="a second start leaves a sound folder as it is"
put_rankings "$work/new/share/nightescape/Data"
before=$(ls -la --time-style=+%s.%N "$work/new/share/nightescape")
start_at "$work/new/share"
expect_started_in "$work/new/share/nightescape"
expect_rankings_in "$work/new/share/nightescape/Data"
[ "$(ls -la --time-style=+%s.%N "$work/new/share/nightescape")" = "$before" ] ||
  fail "the folder changed"
[ -z "$out" ] || fail "it says something"

case="without XDG_DATA_HOME, or with a relative one, the folder is under HOME"
run -u XDG_DATA_HOME "$prefix/bin/nightescape"
expect_started_in "$work/home/.local/share/nightescape"
rm -rf "$work/home/.local"
start_at relative
expect_started_in "$work/home/.local/share/nightescape"
[ -e "$work/relative" ] && fail "a relative XDG_DATA_HOME was used"

case="GameData left pointing at an old install"
folder=$work/old/nightescape
put_rankings "$folder/Data"
ln -s /nonexistent/share/nightescape/GameData "$folder/GameData"
start_at "$work/old"
expect_started_in "$folder"
expect_rankings_in "$folder/Data"

case="GameData a folder, Data a file: both kept aside"
folder=$work/aside/nightescape
mkdir -p "$folder/GameData"
echo mine >"$folder/GameData/notes.txt"
echo "not a folder" >"$folder/Data"
start_at "$work/aside"
expect_started_in "$folder"
[ "$(cat "$folder"/GameData.moved-aside-*/notes.txt)" = mine ] ||
  fail "the GameData folder was not kept aside"
[ "$(cat "$folder"/Data.moved-aside-*)" = "not a folder" ] ||
  fail "the Data file was not kept aside"

case="a Data link inside the folder is followed"
folder=$work/inside/nightescape
put_rankings "$folder/Data.real"
ln -s Data.real "$folder/Data"
start_at "$work/inside"
expect_started_in "$folder"
expect_rankings_in "$folder/Data.real"

case="a Data link out of the folder is refused"
folder=$work/out/nightescape
mkdir -p "$folder" "$work/elsewhere"
ln -s "$work/elsewhere" "$folder/Data"
start_at "$work/out"
expect_refused "refusing to follow"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "something was written out of the folder"
rm "$folder/Data"
ln -s ../../elsewhere/../out/nightescape "$folder/Data"
start_at "$work/out"
expect_refused "refusing to follow"
rm "$folder/Data"
ln -s /nonexistent/Data "$folder/Data"
start_at "$work/out"
expect_refused "refusing to follow"
[ -e /nonexistent ] && fail "a dangling Data link was followed"

case="ranking files the game would hang on or write through are kept aside"
folder=$work/odd/nightescape
put_rankings "$folder/Data"
rm "$folder/Data/krank.dat"
mkfifo "$folder/Data/krank.dat"
: >"$work/victim"
ln -s "$work/victim" "$folder/Data/rank.dat.new"
start_at "$work/odd"
expect_started_in "$folder"
[ -p "$folder/Data/krank.dat" ] && fail "the pipe is still the Extra ranking"
[ -e "$folder/Data/rank.dat.new" ] && fail "the link is still the temporary file"
[ -s "$work/victim" ] && fail "the link was written through"
set -- "$folder"/Data/*moved-aside*
[ $# = 2 ] || fail "not both kept aside: $*"
grep -q Aki "$folder/Data/rank.dat" || fail "the Normal ranking was lost"

case="a folder that cannot be made"
: >"$work/a-file"
start_at "$work/a-file/share"
expect_refused "cannot make the game folder"
run -u XDG_DATA_HOME -u HOME "$prefix/bin/nightescape"
expect_refused "no place for the game folder"

case="a path with blanks, quotes, wildcards and a command in it"
odd="$work/a b*?[x] \$(touch $work/pwned) \`touch $work/pwned\`;'\""
start_at "$odd"
expect_started_in "$odd/nightescape"
[ -e "$work/pwned" ] && fail "a command in the path was run"

case="started through a link, the launcher finds the install"
mkdir "$work/games"
ln -s "$prefix/bin/nightescape" "$work/games/nightescape"
run XDG_DATA_HOME="$work/linked" "$work/games/nightescape"
expect_started_in "$work/linked/nightescape"

case="unknown arguments are refused"
run XDG_DATA_HOME="$work/args" "$prefix/bin/nightescape" --fullscreen
[ "$status" = 2 ] || fail "status $status, not 2"
[ -s "$STUB_LOG" ] && fail "the game was started"
[ -e "$work/args" ] && fail "the folder was made"

case="--help and --version answer on stdout, and start nothing"
for option in --help --version; do
  out=$(XDG_DATA_HOME="$work/args" "$prefix/bin/nightescape" $option 2>/dev/null)
  status=$?
  [ "$status" = 0 ] || fail "$option: status $status"
  case $option:$out in
  "--help:usage: nightescape [--dir DIR] [--record OUTPUT]"*) ;;
  --version:"nightescape "[0-9]*.[0-9]*.[0-9]*) ;;
  *) fail "$option printed \"$out\"" ;;
  esac
  [ -s "$STUB_LOG" ] && fail "$option started the game"
  [ -e "$work/args" ] && fail "$option made the folder"
done

case="--dir plays the player's own game folder, its GameData untouched"
own="$work/my school"
mkdir -p "$own/GameData/MapData"
echo changed >"$own/GameData/MapData/AtariData.csv"
(cd "$work" && run XDG_DATA_HOME="$work/ownxdg" "$prefix/bin/nightescape" \
  --dir "my school" && printf '%s\n' "$status" >"$work/own.status")
[ "$(cat "$work/own.status")" = 0 ] || fail "status $(cat "$work/own.status")"
[ "$(head -n 1 "$STUB_LOG")" = "$own" ] || fail "the game ran in $(head -n 1 "$STUB_LOG")"
[ -d "$own/GameData" ] && [ ! -L "$own/GameData" ] &&
  [ "$(cat "$own/GameData/MapData/AtariData.csv")" = changed ] ||
  fail "the player's GameData was touched"
[ -d "$own/Data" ] || fail "no Data folder made in the player's folder"
[ -e "$work/ownxdg" ] && fail "the player's usual game folder was made"
(cd "$work" && run XDG_DATA_HOME="$work/ownxdg" "$prefix/bin/nightescape" \
  --dir "my school" --record "mod run.txt")
[ "$(sed -n 2p "$STUB_LOG")" = recorder ] &&
  grep -qxF "arguments: --dir $own $work/mod run.txt" "$STUB_LOG" ||
  fail "--dir with --record ran: $(cat "$STUB_LOG")"
mkdir "$work/no school"
run XDG_DATA_HOME="$work/ownxdg" "$prefix/bin/nightescape" --dir "$work/no school"
expect_refused "holds no GameData folder"
run XDG_DATA_HOME="$work/ownxdg" "$prefix/bin/nightescape" --dir "$work/nowhere"
expect_refused "is not a folder"

case="the game's data inside the game folder is refused, nothing moved"
run XDG_DATA_HOME="$(dirname "$(dirname "$data")")" "$prefix/bin/nightescape"
if [ "$(basename "$(dirname "$data")")" = nightescape ]; then
  expect_refused "is inside the game folder"
  [ -d "$data" ] && [ ! -L "$data" ] || fail "the data was moved"
fi

# The game runs on and skips the save with its own line; root writes
# anywhere, so the case runs as an ordinary user where the test is root.
case="rankings that cannot be written: the game still starts"
as_player=""
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null 2>&1 &&
    as_player="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
if [ "$(id -u)" != 0 ] || [ -n "$as_player" ]; then
  chmod 755 "$work"
  folder=$work/readonly/nightescape
  put_rankings "$folder/Data"
  chmod -R a+rX "$work/readonly" "$prefix"
  chmod a+w "$STUB_LOG" "$work"
  chmod 555 "$folder/Data"
  chmod 777 "$folder"
  run XDG_DATA_HOME="$work/readonly" $as_player "$prefix/bin/nightescape"
  expect_started_in "$folder"
  expect_rankings_in "$folder/Data"
  case $out in
  "nightescape: cannot write in $folder/Data: clear times will not be saved") ;;
  *) fail "it did not say once that the times will not be saved" ;;
  esac
  folder=$work/readonly2/nightescape
  mkdir -p "$folder"
  chmod 555 "$folder"
  ln -s "$data" "$folder/GameData" 2>/dev/null || true
  chmod -R a+rX "$work/readonly2"
  run XDG_DATA_HOME="$work/readonly2" $as_player "$prefix/bin/nightescape"
  [ "$status" = 0 ] || fail "status $status without a Data folder that can be made"
  case $out in
  "nightescape: cannot make the ranking folder $folder/Data ("*"): clear times will not be saved") ;;
  *) fail "it did not say that the ranking folder cannot be made" ;;
  esac
  chmod 700 "$work"
fi

case="--record runs the recorder in the game folder, OUTPUT taken from here"
mkdir "$work/here"
(cd "$work/here" && run XDG_DATA_HOME="$work/rec" "$prefix/bin/nightescape" \
  --record "my run.txt" && printf '%s\n' "$status" >"$work/rec.status")
folder=$(readlink -f "$work/rec/nightescape")
[ "$(cat "$work/rec.status")" = 0 ] || fail "status $(cat "$work/rec.status")"
[ "$(cat "$STUB_LOG")" = "$(printf '%s\nrecorder\ndata found\narguments: --dir %s %s' \
  "$folder" "$work/rec/nightescape" "$(readlink -f "$work/here")/my run.txt")" ] ||
  fail "the recorder ran as: $(cat "$STUB_LOG")"

for arguments in "--record" "--record ''" "--record a b" "--replay a" \
  "--dir" "--dir ''" "--record a --record b" "--help x"; do
  case="'$arguments' is refused"
  eval "run XDG_DATA_HOME=\"\$work/badrec\" \"\$prefix/bin/nightescape\" $arguments"
  [ "$status" = 2 ] || fail "status $status, not 2"
  printf '%s\n' "$out" | grep -q '^usage: nightescape \[--dir DIR\] \[--record OUTPUT\]' ||
    fail "no usage line"
  [ -s "$STUB_LOG" ] && fail "something was started"
  [ -e "$work/badrec" ] && fail "the folder was made"
done

case="the game's data is missing"
mv "$data" "$data.away"
start_at "$work/nodata"
expect_refused "the game's data is missing"
mv "$data.away" "$data"

[ "$failures" = 0 ] || exit 1
echo "every case passed"
