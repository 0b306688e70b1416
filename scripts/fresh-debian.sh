#!/usr/bin/env bash
# What a new player or developer meets: a fresh Debian 12 minimal system
# (debootstrap's minbase, no locale set), into which the committed tree is
# copied; there ./run.sh must build and open the game's window (under a
# virtual X server), and then ./test.sh must run every test green. Needs
# root (a chroot) and the Debian archive; takes about 10 minutes.
#   scripts/fresh-debian.sh [MIRROR]   default http://deb.debian.org/debian
set -euo pipefail
cd "$(dirname "$0")/.."
mirror=${1:-http://deb.debian.org/debian}
[ "$(id -u)" = 0 ] || { echo "fresh-debian.sh: needs root for its chroot" >&2; exit 2; }
command -v debootstrap >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
root=$(mktemp -d /tmp/fresh-debian.XXXXXX)
# The root of a system: its users (_apt, and the tests' ordinary user) must
# reach what is in it.
chmod 755 "$root"
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
  # Never delete through a mount that is still there (its /dev is the host's).
  if grep -q " $root/" /proc/mounts; then
    echo "fresh-debian.sh: $root still has mounts; left in place" >&2
  else
    rm -rf "$root"
  fi
}
trap cleanup EXIT

echo "debootstrap bookworm (minbase) into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -n 20 "$root.log"; exit 1; }
rm -f "$root.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --rbind /sys "$root/sys" && mounted+=("$root/sys")
mount --rbind /dev "$root/dev" && mounted+=("$root/dev")
mkdir "$root/root/nightescape"
git archive HEAD | tar -x -C "$root/root/nightescape"

inside() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"
}
# ./run.sh installs only what playing needs, so the X server for its window
# comes from the test tools, as a player's desktop would bring its own.
inside sh -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends xvfb x11-utils >/dev/null'
inside sh -c '
  cd /root/nightescape
  Xvfb :5 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 & x=$!
  DISPLAY=:5 SDL_AUDIODRIVER=dummy ./run.sh >/tmp/run.log 2>&1 & game=$!
  shown=""
  for i in $(seq 300); do
    sleep 1
    if DISPLAY=:5 xwininfo -root -children 2>/dev/null | grep -q "\"nightescape\""; then
      shown=$i
      break
    fi
    kill -0 $game 2>/dev/null || break
  done
  kill $game 2>/dev/null; kill $x
  [ -n "$shown" ] || { echo "FAIL: ./run.sh opened no window"; tail -n 20 /tmp/run.log; exit 1; }
  echo "./run.sh: the window showed after $shown s"
'
log=$root.test.log
inside sh -c 'cd /root/nightescape && ./test.sh' >"$log" 2>&1 || {
  grep -E "tests passed|\*\*\*Failed|Not Run" "$log" || tail -n 30 "$log"
  echo "the whole output: $log"
  exit 1
}
grep -E "tests passed" "$log"
rm -f "$log"
echo "a fresh Debian 12 with no locale runs ./run.sh and ./test.sh green"
