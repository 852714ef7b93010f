#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/painting.webp, the README's short film of a card being painted:
# the film lumigram-card makes for "Mary" and "John", 6 seconds long, made
# small for the page (400 x 300, 15 frames a second, lossy) by ffmpeg.
# usage: scripts/readme-film.sh [BUILD_DIR]   (default: build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/cli/lumigram-card" --folder "$work" --film "$work/painting.mp4" --film-seconds 6 Mary John
ffmpeg -v error -y -i "$work/painting.mp4" -vf "fps=15,scale=400:300:flags=lanczos" \
  -c:v libwebp_anim -lossless 0 -quality 60 -compression_level 6 -loop 0 "$work/painting.webp"
mv "$work/painting.webp" docs/painting.webp
echo "docs/painting.webp: $(wc -c < docs/painting.webp) bytes"
