#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real lumigram on a headless X server of its own, its painting paced to
# ten minutes: "new" clicked (the focus stays on the button), the names typed,
# then Esc pressed on the window finishes the card at once: the card on
# screen must then be lumigram-card's card.
#
# usage: finish_with_esc_e2e.sh LUMIGRAM LUMIGRAM_CARD ARTEFACT_DIR
set -euo pipefail

lumigram=$1
lumigram_card=$2
out=$3
friend="Mary"
own="John"

mkdir -p "$out"
rm -f "$out"/*.png "$out"/lumigram.log
test_name=finish_with_esc_e2e
source "$(dirname "$0")/x11_session.sh"

expected_card "$out/expected.png"

start_xvfb 1280x1024
start_window $'[paint]\nseconds=600\n'
new_card "$new_x" "$new_y"

# The window has the keyboard again, as a desktop gives it back; its focus is
# on the "new" button. Esc there finishes the card.
xdotool mousemove --sync $((X + card_x + card_w + 40)) $((Y + card_y + card_h + 40))
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --window "$window" Escape
# Paced, the card would take ten minutes: the card on screen must be the
# finished one long before that.
wait_for_screen "${card_w}x${card_h}+$((X + card_x))+$((Y + card_y))" "$out/expected.png" "$out/card.png" \
  "after Esc, the card on screen"
echo "finish_with_esc_e2e: Esc on the window finished the card"
