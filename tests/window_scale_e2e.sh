#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end at scale factor 2: the real lumigram window on a headless X
# server of its own with QT_SCALE_FACTOR=2 paints its card at scale 2 and
# shows it device pixel for device pixel: the screenshot of the card area
# equals lumigram-card --scale 2 for the same names, and "save to
# clipboard" puts that very card on the clipboard.
#
# usage: window_scale_e2e.sh LUMIGRAM LUMIGRAM_CARD ARTEFACT_DIR
set -euo pipefail

lumigram=$1
lumigram_card=$2
out=$3
friend="Mary"
own="John"
scale=2
clipboard_x=228 clipboard_y=16              # middle of "save to clipboard"

mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log
test_name=window_scale_e2e
source "$(dirname "$0")/x11_session.sh"

expected_card "$out/expected.png" --scale "$scale"

start_xvfb 2000x1600
start_window $'[paint]\nseconds=0\n' QT_SCALE_FACTOR="$scale"  # X, Y in device pixels
new_card $((scale * new_x)) $((scale * new_y))

xdotool mousemove --sync $((X + scale * (card_x + card_w + 20))) $((Y + scale * (card_y + card_h + 20)))
wait_for_screen "$((scale * card_w))x$((scale * card_h))+$((X + scale * card_x))+$((Y + scale * card_y))" \
  "$out/expected.png" "$out/window-card.png" "the card on screen at scale factor $scale"

xdotool mousemove --sync $((X + scale * clipboard_x)) $((Y + scale * clipboard_y)) click 1
pasted() {
  xclip -selection clipboard -t image/png -o >"$out/clipboard.png" 2>/dev/null &&
    [ "$(compare -metric AE "$out/expected.png" "$out/clipboard.png" null: 2>&1 || true)" = "0" ]
}
wait_until 300 pasted || fail "the clipboard does not hold the scale-$scale card; see $out/clipboard.png"
echo "window_scale_e2e: at scale factor $scale the card on screen and on the clipboard equal lumigram-card --scale $scale"
