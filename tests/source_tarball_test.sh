#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The source tarball stands on its own: cmake --build BUILD_DIR --target
# package_source makes it, and unpacked in an empty folder it holds no build
# or version-control files, configures with CMake's default generator (Unix
# Makefiles here, as packagers and newcomers type it), builds the window and
# the engine's tests and passes them.
# Usage: source_tarball_test.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "source tarball: $*" >&2
  exit 1
}

cmake --build "$build" --target package_source >"$work/package.log" 2>&1 || fail "package_source failed: $(cat "$work/package.log")"
tarball=$(ls "$build"/Lumigram-*-Source.tar.gz) || fail "package_source made no Lumigram-*-Source.tar.gz"
tar xzf "$tarball" -C "$work"
src=$(echo "$work"/Lumigram-*-Source)
[ -f "$src/CMakeLists.txt" ] || fail "$tarball holds no Lumigram-VERSION-Source/CMakeLists.txt"
[ -f "$src/LICENSE" ] || fail "$tarball holds no LICENSE"
stray=$(cd "$src" && find . -name .git -o -type d \( -name build -o -name 'build-*' \) -o -name CMakeCache.txt)
[ -z "$stray" ] || fail "$tarball holds build or version-control files: $stray"

engine_tests="canvas_test palette_test engine_test golden_test"
# No -G: the generator CMake picks when none is named.
env -u CMAKE_GENERATOR cmake -S "$src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 ||
  fail "the unpacked source does not configure: $(tail -n 20 "$work/configure.log")"
# The window takes the icon painted at build time in another folder (desktop/).
# shellcheck disable=SC2086
cmake --build "$work/build" -j "$(nproc)" --target lumigram $engine_tests >"$work/build.log" 2>&1 ||
  fail "the unpacked source does not build: $(tail -n 20 "$work/build.log")"
[ -x "$work/build/app/lumigram" ] || fail "the unpacked source built no app/lumigram"
for test in $engine_tests; do
  QT_QPA_PLATFORM=offscreen "$work/build/tests/$test" --gtest_brief=1 >"$work/$test.log" 2>&1 ||
    fail "$test fails in the unpacked source: $(tail -n 20 "$work/$test.log")"
done
echo "source tarball $(basename "$tarball") configures, builds lumigram and passes: $engine_tests"
