#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end under a window manager (openbox) on a headless X server of its
# own: the name prompts open centred over the window wherever it stands, both
# at one place, the card keeps its place in the middle when the window grows,
# and at scale factor 2 on a 1600 x 1200 screen the window fits the screen.
#
# usage: window_manager_e2e.sh LUMIGRAM LUMIGRAM_CARD ARTEFACT_DIR
set -euo pipefail

lumigram=$1
lumigram_card=$2
out=$3
friend="Mary"
own="John"
content_w=864 content_h=680  # buttons with the main menu button, card, status line and margins
frame_slack=64               # a frame's border and title bar between a frame's corner and its client

mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log
test_name=window_manager_e2e
source "$(dirname "$0")/x11_session.sh"

# Starts Xvfb of size $1 on a free display with openbox on it; exports DISPLAY.
start_desktop() {
  local size=$1 name=$2
  start_xvfb "$size" "$name"
  start_openbox "$name" "$out/$name.openbox.log"
}

# Starts lumigram with a home of its own; sets window to its main window and
# X, Y, WIDTH, HEIGHT to its client area on the screen.
start_lumigram() {
  local name=$1
  shift
  mkdir -p "$work/$name.home"
  env HOME="$work/$name.home" QT_QPA_PLATFORM=xcb "$@" "$lumigram" >"$out/$name.lumigram.log" 2>&1 &
  pids+=($!)
  window=$(first_window) ||
    fail "no window appeared ($name; lumigram said: $(cat "$out/$name.lumigram.log"))"
  wait_until_framed "$window" || fail "the window manager did not frame the window ($name)"
  client_area "$window"
}

# The prompt's middle lies at the window's middle, but for the frames'
# borders and title bars; sets prompt_at to the prompt's place.
check_prompt_place() {
  local prompt=$1 what=$2
  local wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
  client_area "$prompt"
  local px=$X py=$Y pw=$WIDTH ph=$HEIGHT
  X=$wx Y=$wy WIDTH=$ww HEIGHT=$wh
  local dx=$((px + pw / 2 - X - WIDTH / 2)) dy=$((py + ph / 2 - Y - HEIGHT / 2))
  echo "$what prompt at $px,$py; window's client area at $X,$Y; off the middle by $dx,$dy" >>"$out/places.log"
  ((dx >= -frame_slack && dx <= frame_slack && dy >= -frame_slack && dy <= frame_slack)) ||
    fail "the $what prompt is at $px,$py, not centred over the window (client area ${WIDTH}x$HEIGHT at $X,$Y)"
  prompt_at="$px,$py"
}

# The expected card, from the command line.
expected_card "$out/expected.png"

# 1. Prompts over the window, moved away from the screen's corner.
start_desktop 1280x1024 desktop
start_lumigram desktop
xdotool windowmove --sync "$window" 300 220 || true
moved() { client_area "$window" && ((X >= 250 && Y >= 200)); }
wait_until 200 moved || fail "the window did not move (client area at $X,$Y)"
known=""
xdotool mousemove --sync $((X + new_x)) $((Y + new_y)) click 1
for step in friend own; do
  prompt=$(new_prompt) || fail "the $step prompt did not open"
  known="$known $prompt"
  if [ "$step" = friend ]; then
    check_prompt_place "$prompt" "friend's"
    friend_at=$prompt_at
    name=$friend
  else
    check_prompt_place "$prompt" "own"
    [ "$prompt_at" = "$friend_at" ] || fail "the own prompt is at $prompt_at, the friend's was at $friend_at"
    name=$own
  fi
  focus_window "$prompt"
  xdotool type --delay 20 "$name"
  xdotool key Return
done

# 2. The window made larger: the card, with the row's span, in the middle of
# the room below the buttons.
xdotool windowsize --sync "$window" 1200 900 || true
grown() { client_area "$window" && ((WIDTH >= 1100 && HEIGHT >= 850)); }
wait_until 200 grown || fail "the window did not grow (${WIDTH}x$HEIGHT)"
centred_x=$((card_x + (WIDTH - content_w) / 2)) centred_y=$((card_y + (HEIGHT - content_h) / 2))
xdotool mousemove --sync $((X + WIDTH - 5)) $((Y + 5))
wait_for_screen "${card_w}x$card_h+$((X + centred_x))+$((Y + centred_y))" "$out/expected.png" "$out/centred-card.png" \
  "the card centred at $centred_x,$centred_y in the ${WIDTH}x$HEIGHT client area"
echo "window ${WIDTH}x$HEIGHT, card at $centred_x,$centred_y" >>"$out/places.log"

# 3. Scale factor 2 on a 1600 x 1200 screen: the window fits (its card scrolls).
start_desktop 1600x1200 scaled
start_lumigram scaled QT_SCALE_FACTOR=2
echo "scale 2: client area ${WIDTH}x$HEIGHT at $X,$Y" >>"$out/places.log"
((X >= 0 && Y >= 0 && X + WIDTH <= 1600 && Y + HEIGHT <= 1200)) ||
  fail "at scale 2 the window (${WIDTH}x$HEIGHT at $X,$Y) does not fit the 1600 x 1200 screen"
import -window root "$out/scale-2.png"
echo "window_manager_e2e: prompts over the window, the card centred, the window fits at scale 2; see $out"
