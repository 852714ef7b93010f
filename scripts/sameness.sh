#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The same card everywhere: builds the engine alone (lumigram-card-hashes) with
# gcc and clang at -O0 and -O2, for 64-bit ARM (run under qemu-aarch64) and for
# 64-bit Windows (run under wine64), runs each with the scalar, SSE2, AVX2 and
# AVX-512 sine and cosine where the CPU has them (and says which it skips),
# and as WebAssembly with SIMD under Node, and checks that every run prints
# the same canvas hashes as the first (of cards at scale 1 and, for a few
# pairs, of their device-pixel canvases at scale 2). Builds go to
# build/sameness/. Called by test.sh.
set -eu
cd "$(dirname "$0")/.."
out=build/sameness
mkdir -p "$out/pcg"
cp /usr/include/pcg_*.hpp "$out/pcg/"  # header-only; no host headers in cross builds

build() {  # name, then cmake options
  name=$1
  shift
  cmake -S . -B "$out/$name" -G Ninja -DLUMIGRAM_ENGINE_ONLY=ON -DPCG_INCLUDE_DIR="$PWD/$out/pcg" "$@" \
    >"$out/$name.configure.log" 2>&1 || { cat "$out/$name.configure.log"; exit 1; }
  cmake --build "$out/$name" --target lumigram-card-hashes -j "$(nproc)" >"$out/$name.build.log" 2>&1 ||
    { cat "$out/$name.build.log"; exit 1; }
}

lanes="scalar sse2"
for wide in avx2 avx512; do
  # /proc/cpuinfo calls AVX-512's foundation avx512f.
  flag=$wide
  [ "$wide" = avx512 ] && flag=avx512f
  if grep -qw "$flag" /proc/cpuinfo; then lanes="$lanes $wide"; else echo "skipped: the $wide lanes (this CPU lacks $flag)"; fi
done
failed=0
run() {  # name, lanes, then the command
  name=$1
  want=$2
  shift 2
  # Windows ends its lines with CR LF.
  LUMIGRAM_TRIG_LANES=$want "$@" 2>"$out/$name-$want.err" | tr -d '\r' >"$out/$name-$want.txt"
  grep -q "trig lanes: $want" "$out/$name-$want.err" || { echo "$name: lanes $want not taken"; failed=1; }
  [ -f "$out/reference.txt" ] || cp "$out/$name-$want.txt" "$out/reference.txt"
  if cmp -s "$out/reference.txt" "$out/$name-$want.txt"; then
    echo "same: $name, $want ($(wc -l <"$out/$name-$want.txt") hashes)"
  else
    echo "DIFFERENT: $name, $want"
    diff "$out/reference.txt" "$out/$name-$want.txt" | head -5
    failed=1
  fi
}

rm -f "$out/reference.txt"
# The main build (-O3) first, when there is one.
main=build/card_hashes/lumigram-card-hashes
if [ -x "$main" ]; then for l in $lanes; do run main-O3 "$l" "$main"; done; fi
for compiler in g++ clang++; do
  for level in -O0 -O2; do
    build "$compiler$level" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Plain -DCMAKE_CXX_FLAGS="$level"
    for l in $lanes; do run "$compiler$level" "$l" "$out/$compiler$level/card_hashes/lumigram-card-hashes"; done
  done
done

build aarch64 -DCMAKE_TOOLCHAIN_FILE="$PWD/scripts/toolchains/aarch64-linux-gnu.cmake" -DCMAKE_BUILD_TYPE=Plain -DCMAKE_CXX_FLAGS=-O2
run aarch64 scalar qemu-aarch64 "$out/aarch64/card_hashes/lumigram-card-hashes"

build windows -DCMAKE_TOOLCHAIN_FILE="$PWD/scripts/toolchains/x86_64-w64-mingw32.cmake" -DCMAKE_BUILD_TYPE=Plain -DCMAKE_CXX_FLAGS=-O2
export WINEPREFIX="$PWD/$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
for l in $lanes; do run windows "$l" /usr/lib/wine/wine64 "$out/windows/card_hashes/lumigram-card-hashes.exe"; done
/usr/lib/wine/wineserver -k 2>/dev/null || true

# WebAssembly with SIMD, as the web page runs it, under Node: the page's own
# engine build (build/web-engine) when there is one, else one of its own.
if command -v emcmake >/dev/null && command -v node >/dev/null; then
  wasm=build/web-engine
  if [ ! -f "$wasm/CMakeCache.txt" ]; then
    wasm=$out/wasm
    NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B "$wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DLUMIGRAM_ENGINE_ONLY=ON -DPCG_INCLUDE_DIR="$PWD/$out/pcg" >"$out/wasm.configure.log" 2>&1 ||
      { cat "$out/wasm.configure.log"; exit 1; }
  fi
  NODE_PATH=/usr/share/nodejs cmake --build "$wasm" --target lumigram-card-hashes -j "$(nproc)" >"$out/wasm.build.log" 2>&1 ||
    { cat "$out/wasm.build.log"; exit 1; }
  for l in scalar simd128; do run wasm-simd128 "$l" node "$wasm/card_hashes/lumigram-card-hashes.js"; done
else
  echo "skipped: WebAssembly under Node (emcmake or node missing)"
fi

[ "$failed" -eq 0 ] && echo "The same canvases in every build." || echo "Builds differ: see $out/." >&2
exit "$failed"
