#!/bin/sh
# On a 1920 x 1080 screen the window opens at 640 x 480 and shows the frame
# as the headless game draws it; enlarged to the whole screen it shows the
# frame doubled, every pixel a 2 x 2 block, centred on black, through the
# window's framebuffer and through a renderer the player names; at a size
# between two steps it keeps the smaller one, centred; made smaller than the
# frame (no window manager here to hold its minimum size) it shows the
# frame's middle; back at 640 x 480, and hidden and shown again, it shows
# the frame as before. The window carries the icon of the icon set, and a start
# without a runtime folder (XDG_RUNTIME_DIR unset) says nothing of it, with
# the display and without one.
# Usage: window_scaled_test.sh <game> <replay tool> <game folder> <icon.png>
game=$1
replay=$2
folder=$3
icon=$4
work=$(mktemp -d)
. "$(dirname "$0")/x_session.sh"
trap stop_all EXIT
need_tools Xvfb xdotool xprop import convert compare od

# start_x's own server, on a full-HD screen: the later -screen wins. It
# runs in the background, and exec keeps the server's pid for stop_all.
Xvfb() { exec env Xvfb "$@" -screen 0 1920x1080x24; }

# The title screen stands still: frame 100 of a headless run that presses
# nothing is what the window shows once loading is over.
printf '120 \n' >"$work/idle.txt"
"$replay" --dir "$folder" --shot "100:$work/frame.png" "$work/idle.txt" \
  >"$work/replay.log" 2>&1 || fail "the replay tool: $(cat "$work/replay.log")"

# True when picture $1 is picture $2, pixel for pixel.
same() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

# Waits until the window (or the root, $2 = root) shows picture $1: the
# title once loading is over, the frame after a resize with the next
# present.
expect_shown() {
  expected=$1
  what=${2:-$window}
  for _ in $(seq 80); do
    import -window "$what" "$work/shot.png" 2>/dev/null &&
      same "$work/shot.png" "$expected" && return 0
    sleep 0.25
  done
  cp "$work/shot.png" "/tmp/window_scaled_failed.png" 2>/dev/null
  fail "$3 (the last screenshot is /tmp/window_scaled_failed.png)"
}

# Resizes the window to $1 x $2 with its corner at the screen's.
resize() {
  xdotool windowmove "$window" 0 0 windowsize "$window" "$1" "$2" ||
    fail "xdotool cannot resize the window to $1 x $2"
}

start_x
cd "$folder" || fail "no game folder $folder"
start_game env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY "$game"

expect_shown "$work/frame.png" "$window" "at 640 x 480 the window is not the headless frame"

resize 1920 1080
convert "$work/frame.png" -filter point -resize 200% -background black \
  -gravity center -extent 1920x1080 "$work/doubled.png"
expect_shown "$work/doubled.png" root \
  "on the whole screen the frame is not doubled and centred on black"

resize 1500 1000
convert "$work/frame.png" -filter point -resize 200% -background black \
  -gravity center -extent 1500x1000 "$work/between.png"
expect_shown "$work/between.png" "$window" \
  "at 1500 x 1000 the frame is not doubled and centred"

resize 500 400
convert "$work/frame.png" -gravity center -crop 500x400+0+0 +repage \
  "$work/middle.png"
expect_shown "$work/middle.png" "$window" \
  "at 500 x 400 the window does not show the frame's middle"

# Back at the frame's own size the frame is drawn straight into the
# window's framebuffer again; the title stands still, so that frame is
# not even drawn anew: it must come along. Hidden and shown again, the
# window is exposed and shows it once more.
resize 640 480
expect_shown "$work/frame.png" "$window" \
  "back at 640 x 480 the window is not the headless frame"
xdotool windowunmap --sync "$window" && xdotool windowmap --sync "$window" ||
  fail "xdotool cannot hide and show the window"
xdotool windowfocus "$window" 2>/dev/null || true
expect_shown "$work/frame.png" "$window" \
  "shown again, the window is not the headless frame"

# _NET_WM_ICON: width, height, then one 0xAARRGGBB number a pixel.
xprop -id "$window" -notype 32c _NET_WM_ICON >"$work/icon.prop" 2>&1 ||
  fail "no icon property: $(cat "$work/icon.prop")"
sed -e 's/^[^=]*= //' -e 's/, /\n/g' "$work/icon.prop" >"$work/icon.shown"
{
  identify -format '%w\n%h\n' "$icon"
  convert "$icon" -depth 8 rgba:- | od -An -v -tu1 |
    awk '{ for (i = 1; i <= NF; i++) b[n++] = $i }
      END { for (i = 0; i < n; i += 4)
        printf "%.0f\n", b[i+3] * 16777216 + b[i] * 65536 + b[i+1] * 256 + b[i+2] }'
} >"$work/icon.expected"
cmp -s "$work/icon.shown" "$work/icon.expected" ||
  fail "the window's icon is not $icon: $(head -c 300 "$work/icon.prop")"

quit_game
if grep -q XDG_RUNTIME_DIR "$work/game.log"; then
  fail "a start on X11 without XDG_RUNTIME_DIR complains of it"
fi

# A renderer, when the player names one, scales the same way.
start_game env SDL_RENDER_DRIVER=software "$game"
resize 1920 1080
expect_shown "$work/doubled.png" root \
  "with SDL_RENDER_DRIVER=software the frame is not doubled and centred"
quit_game

# Without any display: the one line of the game alone.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
  timeout 20 "$game" >"$work/nodisplay.log" 2>&1
lines=$(grep -c . "$work/nodisplay.log")
[ "$lines" = 1 ] && grep -q '^no display to open the window on' "$work/nodisplay.log" ||
  fail "without a display and XDG_RUNTIME_DIR: $(cat "$work/nodisplay.log")"

echo "the frame at 1x, doubled on 1920 x 1080 (with a renderer too) and at" \
  "1500 x 1000, cropped at 500 x 400; the icon is the icon set's; no" \
  "XDG_RUNTIME_DIR complaint"
