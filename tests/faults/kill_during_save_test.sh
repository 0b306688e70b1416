#!/bin/sh
# Kills the ranking saver with SIGKILL at random moments of its saves, KILLS
# times: after every kill the file holds ten whole lines, the ten latest
# generations of one save, the same or a later one than before the kill.
# Usage: kill_during_save_test.sh <saver binary> [KILLS]
saver=$1
kills=${2:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=$work/rank.dat
"$saver" "$file" 10 || { echo "FAIL: the first saves failed"; exit 1; }

# Ten lines "<g-k>,<2000000000-(g-k)>" with CR LF, k = 0..9: the rows of
# generation g; prints g.
generation_of() {
  awk -v RS='\r\n' '
    { split($0, f, ","); if (NR == 1) g = f[1]
      if (f[1] != g - NR + 1 || f[2] != 2000000000 - f[1]) bad = 1 }
    END { if (NR != 10 || bad) print "torn"; else print g }' "$1"
}

before=$(generation_of "$file")
for i in $(seq "$kills"); do
  "$saver" "$file" &
  pid=$!
  # Up to 30 ms into the saves, at a random microsecond.
  sleep "0.0$(od -An -N2 -tu2 /dev/urandom | awk '{ printf "%05d", $1 % 30000 }')"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  after=$(generation_of "$file")
  if [ "$after" = torn ]; then
    echo "FAIL: kill $i left a torn file:"
    od -c "$file" | head -20
    exit 1
  fi
  if [ "$after" -lt "$before" ]; then
    echo "FAIL: kill $i went back from generation $before to $after"
    exit 1
  fi
  before=$after
done
echo "ok: $kills kills, the file always whole, at generation $before"
