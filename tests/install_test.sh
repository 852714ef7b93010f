#!/bin/sh
# cmake --install into a temporary prefix: the two programs, the desktop entry,
# the icon at every size and the lumigram-card manual land where a desktop
# looks for them, and they work from there.
# Usage: install_test.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "install: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in lumigram lumigram-card; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or not executable"
done

entry="$prefix/share/applications/lumigram.desktop"
[ -f "$entry" ] || fail "share/applications/lumigram.desktop is missing"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects lumigram.desktop"
grep -qx 'Exec=lumigram' "$entry" || fail "the desktop entry does not start bin/lumigram"
grep -qx 'Icon=lumigram' "$entry" || fail "the desktop entry does not name the icon lumigram"
grep -q '^Categories=\(.*;\)\{0,1\}Graphics;' "$entry" || fail "the desktop entry is not in Graphics"

for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/lumigram.png"
  [ -f "$icon" ] || fail "icon ${size}x${size} is missing"
  [ "$(identify -format '%m %w %h' "$icon")" = "PNG $size $size" ] || fail "icon ${size}x${size} is no PNG of that size"
done

manual="$prefix/share/man/man1/lumigram-card.1"
[ -f "$manual" ] || fail "share/man/man1/lumigram-card.1 is missing"
warnings=$(groff -man -Tutf8 -ww -z "$manual" 2>&1)
[ -z "$warnings" ] || fail "the manual page has roff warnings: $warnings"
rendered=$(MANWIDTH=80 man -l "$manual" 2>&1)
for word in 'lumigram-card - paint' '--batch FILE' 'EXIT STATUS' 'BATCH FILE'; do
  echo "$rendered" | grep -q -e "$word" || fail "man -l shows no '$word'"
done

"$prefix/bin/lumigram-card" --version | grep -q '^lumigram-card ' || fail "the installed lumigram-card has no version"
"$prefix/bin/lumigram-card" --folder "$prefix/strip" -o "$prefix/card.png" Mary John ||
  fail "the installed lumigram-card paints no card"
"$build/cli/lumigram-card" --folder "$prefix/strip" -o "$prefix/built.png" Mary John
cmp -s "$prefix/card.png" "$prefix/built.png" || fail "the installed lumigram-card paints another card"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/lumigram" 2>&1 | grep -q 'lumigram-card' ||
  fail "the installed lumigram does not start"
echo "installed and working: $prefix"
