#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real lumigram on a headless X server of its own, at its default pace:
# after the names are typed, screenshots of the card taken as fast as they
# come until it is finished must show more different pictures than the card
# has stages over at least 5 seconds (the card being painted, not a still at
# the end of each stage), and the last must equal the card lumigram-card
# paints for the same names.
#
# usage: paced_window_e2e.sh LUMIGRAM LUMIGRAM_CARD ARTEFACT_DIR
# Leaves expected.png, the screenshots (shots/) and lumigram.log in ARTEFACT_DIR.
set -euo pipefail

lumigram=$1
lumigram_card=$2
out=$3
friend="Mary"
own="John"
min_pictures=8 min_seconds=5 patience_seconds=60  # 8: more than the seven stages

mkdir -p "$out"
rm -rf "$out"/shots "$out"/*.png "$out"/lumigram.log
mkdir -p "$out/shots"
test_name=paced_window_e2e
source "$(dirname "$0")/x11_session.sh"

expected_card "$out/expected.png"

start_xvfb 1280x1024

# A fresh home: no settings, so the window paints at its default pace.
start_window ""
new_card "$new_x" "$new_y"
xdotool mousemove --sync $((X + card_x + card_w + 40)) $((Y + card_y + card_h + 40))

# Screenshots while the card is painted, from two grabbers at once (each
# named by the milliseconds since the names were typed), until the card on
# screen equals the expected one.
start=$(date +%s%3N)
now() { echo $(($(date +%s%3N) - start)); }
shoot() { timeout 10 import -window root -crop "${card_w}x${card_h}+$((X + card_x))+$((Y + card_y))" +repage "$out/shots/$(printf '%06d' "$(now)").ppm"; }
grab() { while [ ! -e "$work/finished" ] && [ "$(now)" -lt $((patience_seconds * 1000)) ]; do shoot; done; }
grab & grabbers=$!
grab & grabbers="$grabbers $!"
pids+=($grabbers)
expected_sum=$(convert "$out/expected.png" -depth 8 rgb:- | md5sum)
shows_card() { [ "$(convert "$1" -depth 8 rgb:- 2>/dev/null | md5sum)" = "$expected_sum" ]; }
# The newest shots may be half written; the third newest is whole.
while [ "$(now)" -lt $((patience_seconds * 1000)) ]; do
  whole=$(ls "$out/shots" | tail -n 3 | head -n 1)
  [ -n "$whole" ] && shows_card "$out/shots/$whole" && break
  sleep 0.2
done
touch "$work/finished"
# shellcheck disable=SC2086
wait $grabbers
finished=""
for f in "$out"/shots/*.ppm; do
  if shows_card "$f"; then
    finished=$f
    break
  fi
done
[ -n "$finished" ] || fail "the card on screen never became lumigram-card's within ${patience_seconds} s; see $out/shots"

# Different pictures, and the time from the first shot to the finished card.
pictures=$(for f in "$out"/shots/*.ppm; do
  [[ "$f" > "$finished" ]] || convert "$f" -depth 8 rgb:- | md5sum
done | sort -u | wc -l)
first=$(ls "$out/shots" | head -n1)
span=$(( (10#$(basename "$finished" .ppm) - 10#${first%.ppm}) ))
shots=$(for f in "$out"/shots/*.ppm; do [[ "$f" > "$finished" ]] || echo; done | wc -l)
echo "paced_window_e2e: $pictures different pictures in $shots screenshots over $((span / 1000)).$(printf '%03d' $((span % 1000))) s"
[ "$pictures" -ge "$min_pictures" ] || fail "only $pictures different pictures; at least $min_pictures expected"
[ "$span" -ge $((min_seconds * 1000)) ] || fail "the painting took only $span ms; at least $min_seconds s expected"
