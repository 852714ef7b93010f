#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The card engine builds and runs without Qt: configured with
# LUMIGRAM_ENGINE_ONLY (Qt is not even looked for), lumigram-card-hashes links
# no Qt library and prints the same canvases as the full build's.
# Usage: engine_without_qt.sh SOURCE_DIR BUILD_DIR FULL_BUILD_HASHES_TOOL
set -eu
src=$1 build=$2 full=$3
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMIGRAM_ENGINE_ONLY=ON >/dev/null
cmake --build "$build" --target lumigram-card-hashes -j "$(nproc)" >/dev/null
tool="$build/card_hashes/lumigram-card-hashes"
if ldd "$tool" | grep -i 'libQt'; then
  echo "lumigram-card-hashes links Qt" >&2
  exit 1
fi
"$tool" >"$build/hashes.txt"
"$full" >"$build/full-hashes.txt"
diff "$build/full-hashes.txt" "$build/hashes.txt"
