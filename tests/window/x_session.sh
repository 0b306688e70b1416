# Sourced by the scripts that run the game in a real window: a virtual X
# server of their own, the game's window found by its process, keys held
# long enough to be seen, and leaving with Escape. Safe under set -e.
# The caller sets $work, a temporary folder that stop_all removes.

xvfb=""
gamepid=""
window=""

stop_all() {
  if [ -n "$gamepid" ]; then kill "$gamepid" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*"
  if [ -s "$work/game.log" ]; then
    echo "--- game output"
    cat "$work/game.log"
  fi
  if [ -s "$work/xvfb.log" ]; then
    echo "--- X server output"
    cat "$work/xvfb.log"
  fi
  exit 1
}

# Exits 77 (skipped) when a tool the window tests need is missing.
need_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || {
      echo "$tool is not installed"
      exit 77
    }
  done
}

# Xvfb picks a free display itself and writes its number. -noreset: by
# default the server resets when its last client leaves, and a client that
# connects during the reset is refused (4 in 1,000 connections right after
# xdotool's check on a loaded machine; 0 in 2,300 with -noreset).
start_x() {
  # The shell opens the file for the server only once it has forked it: the
  # number of the last server, still there, would be read as this one's.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
  # On a loaded machine the number can come before the server takes
  # clients; a game started then falls back to no display at all.
  for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool getdisplaygeometry >/dev/null 2>&1 ||
    fail "Xvfb on $DISPLAY takes no clients: $(cat "$work/xvfb.log")"
  # No sound card on a test machine; the game runs on without one anyway.
  SDL_AUDIODRIVER=dummy
  export SDL_AUDIODRIVER
}

# Starts the command given (the game, or the launcher with the environment
# the caller chose) and waits for the game's captioned window. The launcher
# ends in exec, so the game keeps its process.
start_game() {
  "$@" >"$work/game.log" 2>&1 &
  gamepid=$!
  window=""
  for _ in $(seq 200); do
    kill -0 "$gamepid" 2>/dev/null || fail "the game ended before its window showed"
    for w in $(xdotool search --pid "$gamepid" 2>/dev/null); do
      if xprop -id "$w" _NET_WM_NAME 2>/dev/null | grep -q '='; then
        window=$w
      fi
    done
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window of the game found"
  # Without a window manager windowactivate fails: give the window the
  # input focus and put the pointer on it.
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool mousemove --window "$window" 320 240 2>/dev/null || true
  sleep 0.2
}

# xprop writes a caption it cannot show in the locale's character set as
# escapes: without a locale "ツムギの夜間脱出" would come out as \343\203...
caption() {
  LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME |
    sed -n 's/^[^=]*= "\(.*\)"$/\1/p'
}

# A key tapped faster than a frame is not seen.
tap() {
  hold "$1" 0.08
  sleep 0.08
}

# Holds key $1 for $2 seconds.
hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}

# Holds Escape and expects the game to end with status 0.
quit_game() {
  hold Escape 0.15
  for _ in $(seq 100); do
    if ! kill -0 "$gamepid" 2>/dev/null; then
      status=0
      wait "$gamepid" || status=$?
      gamepid=""
      [ "$status" = 0 ] || fail "the game ended with status $status"
      return 0
    fi
    sleep 0.1
  done
  fail "the game did not end on Escape"
}

# A list of every file under $1 with its type, size and time, to show that
# nothing was written there.
snapshot() {
  find "$1" -printf '%p %y %s %T@\n' | sort
}

# Waits up to 30 s for anything but black on the screen (the title, once
# loading is over); fails otherwise.
wait_for_drawn_screen() {
  for _ in $(seq 60); do
    import -window root "$work/shot.png" 2>/dev/null
    brightest=$(convert "$work/shot.png" -format '%[fx:maxima]' info: 2>/dev/null)
    case "$brightest" in
      ""|0) sleep 0.5 ;;
      *) return 0 ;;
    esac
  done
  fail "the screen stays black"
}
