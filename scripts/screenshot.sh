#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's picture of the window, made from the build: lumigram on a
# headless X server of its own under openbox, the card of Mary and John
# painted through its prompts, the window grabbed with its frame.
#
# usage: scripts/screenshot.sh [OUT.png]   (default docs/screenshot.png;
# needs a build in ./build, e.g. from scripts/setup.sh --with-tests)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
lumigram=build/app/lumigram
lumigram_card=build/cli/lumigram-card
[ -x "$lumigram" ] && [ -x "$lumigram_card" ] || { echo "screenshot: build first (scripts/setup.sh)" >&2; exit 1; }

test_name=screenshot
source tests/x11_session.sh

start_xvfb 1024x800
# Openbox runs the --startup command once it manages windows.
openbox --sm-disable --startup "touch $work/openbox-ready" >/dev/null 2>&1 &
pids+=($!)
wait_until 100 test -e "$work/openbox-ready" || fail "openbox did not start"

mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$lumigram_card" --folder "$work/cli" -o "$work/expected.png" Mary John
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb "$lumigram" >/dev/null 2>&1 &
pids+=($!)
window=$(first_window) || fail "no window appeared"
wait_until_framed "$window" || fail "openbox did not frame the window"
info=$(xwininfo -id "$window")
X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")

xdotool mousemove --sync $((X + 40)) $((Y + 16)) click 1
known=""
for name in Mary John; do
  prompt=$(new_prompt) || fail "the prompt for $name did not open"
  known="$known $prompt"
  xdotool windowactivate --sync "$prompt" 2>/dev/null || true
  xdotool type --delay 20 "$name"
  xdotool key Return
done
xdotool mousemove --sync 1020 796
finished() {
  import -window root -crop "800x600+$((X + 16))+$((Y + 40))" +repage "$work/card.png"
  [ "$(compare -metric AE "$work/expected.png" "$work/card.png" null: 2>&1 || true)" = "0" ]
}
wait_until 1800 finished || fail "the card was not finished in time"

# The status line after a save, as a user sees it.
xdotool key ctrl+s
sleep 0.5
import -frame -window "$window" "$work/window.png"
mkdir -p "$(dirname "$out")"
mv "$work/window.png" "$out"
echo "screenshot: $out"
