#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the real lumigram window on a headless X server of its own,
# driven from outside as a person would (xdotool clicks "new", types the two
# names, presses Enter). The screenshot of the card area must equal the card
# that lumigram-card paints for the same names; "exit" then ends the program.
#
# usage: window_e2e.sh LUMIGRAM LUMIGRAM_CARD ARTEFACT_DIR
# Leaves expected.png, window-card.png (and difference.png on a mismatch) and
# lumigram.log in ARTEFACT_DIR.
set -euo pipefail

lumigram=$1
lumigram_card=$2
out=$3
friend="Mary"
own="John"
exit_x=792 exit_y=16                        # middle of "exit"

mkdir -p "$out"
rm -f "$out"/*.png "$out"/lumigram.log
test_name=window_e2e
source "$(dirname "$0")/x11_session.sh"

# The expected card, from the command line.
expected_card "$out/expected.png"

start_xvfb 1280x1024

start_window ""
new_card "$new_x" "$new_y"

# Keep the pointer off the card, then wait for the card to be finished.
xdotool mousemove --sync $((X + card_x + card_w + 40)) $((Y + card_y + card_h + 40))
wait_for_screen "${card_w}x${card_h}+$((X + card_x))+$((Y + card_y))" "$out/expected.png" "$out/window-card.png" \
  "the card on screen"

# "exit" ends the program with success and leaves only whole files behind.
xdotool mousemove --sync $((X + exit_x)) $((Y + exit_y)) click 1
wait_until 100 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "exit did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "lumigram ended with status $status"
[ "$(ls -A "$work/home/wimgx")" = "paleta00.jpg" ] || fail "unexpected files in ~/wimgx: $(ls -A "$work/home/wimgx")"
echo "window_e2e: the card on screen equals lumigram-card's; screenshot in $out/window-card.png"
