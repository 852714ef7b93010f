#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine and lumigram-card under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short fuzz run of each fuzz target. Builds into ./build-asan (clang,
# only what is run here), then:
#   1. runs the engine's tests there;
#   2. paints a sample of cards from names as people type them, each compared
#      byte for byte with the card of ./build/cli/lumigram-card when that exists;
#   3. fuzzes each target of fuzz/ for LUMIGRAM_FUZZ_SECONDS (default 30), all
#      at once, starting from its seed corpus in fuzz/corpus/.
# Any sanitizer report, failing test, differing card or fuzz crash fails the
# run; a crashing input is kept in build-asan/fuzz-artifacts/. test.sh runs
# this after the main tests.
set -eu
cd "$(dirname "$0")/.."
fuzz_seconds=${LUMIGRAM_FUZZ_SECONDS:-30}

# The engine's tests: canvas, palettes, layers, whole cards, the command line,
# the file writer and the batch file.
engine_tests="canvas_test palette_test engine_test draw_accounting_test pattern_layer_test pattern_threads_test ordered_lines_test repeated_sum_test bubble_layer_test
  ornament_tree_test greeting_test golden_test whole_card_test band_drawing_test cli_test atomic_file_test batch_test
  paint_schedule_test"
fuzzers="names strip_file batch_file card_file_name settings_file mail_address name_codes"

mkdir -p build-asan
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g1" -DLUMIGRAM_SANITIZE=ON -DLUMIGRAM_FUZZ=ON \
  >build-asan/configure.log 2>&1 || { cat build-asan/configure.log; exit 1; }
targets="lumigram-card $engine_tests"
for f in $fuzzers; do targets="$targets ${f}_fuzzer"; done
# shellcheck disable=SC2086
cmake --build build-asan -j "$(nproc)" --target $targets

# A report ends the program with status 86; leaks count too, but for those
# that the libraries keep on purpose (lsan.supp).
export ASAN_OPTIONS="detect_leaks=1:exitcode=86:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=86"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

# 1. The engine's tests.
for t in $engine_tests; do
  echo "== $t under the sanitizers"
  "build-asan/tests/$t" --gtest_brief=1
done

# 2. Cards from names as people type them.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cards=0
paint() {
  cards=$((cards + 1))
  build-asan/cli/lumigram-card --folder "$work/asan" -o "$work/asan-$cards.bmp" "$@"
  if [ -x build/cli/lumigram-card ]; then
    build/cli/lumigram-card --folder "$work/plain" -o "$work/plain-$cards.bmp" "$@"
    cmp -s "$work/asan-$cards.bmp" "$work/plain-$cards.bmp" || {
      echo "sanitize: the card of \"$1\" \"${2:-}\" differs from the ordinary build's" >&2
      exit 1
    }
  fi
}
paint "Mary" "John"
paint "" ""
paint "   " " "
paint "Zoë Brontë" "José Müller"
paint "Ελένη Παπαδοπούλου" "Иван Петров"
paint "שרה כהן" "محمد علي"
paint "山田花子" "김민준"
paint "🎄🎅🏽 Noël" "$(printf 'Jose\314\201 Mu\314\210ller')"
paint "$(printf 'tab\there')" "$(printf 'bell\007 esc\033[31m')"
paint "$(printf '%060d' 0)" "$(printf '%040d' 0)"
echo "== $cards cards painted under the sanitizers, each the ordinary build's card"

# 3. Fuzzing, all targets at once. libFuzzer's own leak check after every
# input is off (it scans the whole heap each time); leaks still fail the run
# when the fuzzer exits.
artifacts=build-asan/fuzz-artifacts
mkdir -p "$artifacts"
for f in $fuzzers; do
  mkdir -p "$work/corpus-$f"
  # A target's dictionary, where it has one: the words its input is made of.
  dict=""
  [ -f "fuzz/$f.dict" ] && dict="-dict=fuzz/$f.dict"
  # shellcheck disable=SC2086
  "build-asan/fuzz/${f}_fuzzer" -max_total_time="$fuzz_seconds" -timeout=60 -rss_limit_mb=4096 -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$f-" $dict "$work/corpus-$f" "fuzz/corpus/$f" \
    >"build-asan/fuzz-$f.log" 2>&1 &
  eval "pid_$f=$!"
done
failed=""
for f in $fuzzers; do
  eval "pid=\$pid_$f"
  if wait "$pid"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-asan/fuzz-$f.log")
    echo "== fuzz $f: $runs inputs in ${fuzz_seconds} s, no crash"
  else
    failed="$failed $f"
    tail -60 "build-asan/fuzz-$f.log" >&2
  fi
done
if [ -n "$failed" ]; then
  echo "fuzz: crash in$failed; the input is in $artifacts (add it to fuzz/corpus/ and a test)" >&2
  exit 1
fi
