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
friend=Mary own=John
source tests/x11_session.sh

start_xvfb 1024x800
start_openbox desktop

mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$lumigram_card" --folder "$work/cli" -o "$work/expected.png" "$friend" "$own"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb "$lumigram" >/dev/null 2>&1 &
pids+=($!)
window=$(first_window) || fail "no window appeared"
wait_until_framed "$window" || fail "openbox did not frame the window"
client_area "$window"

new_card "$new_x" "$new_y"
xdotool mousemove --sync 1020 796
wait_for_screen "${card_w}x$card_h+$((X + card_x))+$((Y + card_y))" "$work/expected.png" "$work/card.png" "the card"

# The status line after a save, as a user sees it.
xdotool key ctrl+s
sleep 0.5
import -frame -window "$window" "$work/window.png"
mkdir -p "$(dirname "$out")"
mv "$work/window.png" "$out"
echo "screenshot: $out"
