#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a temporary prefix: the two programs, the desktop entry,
# the AppStream metainfo, the icons at every size and both manual pages land
# where a desktop looks for them, and they work from there; the uninstall
# target (and the documented xargs rm) then leave nothing behind.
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
for icon in scalable/apps/lumigram.svg symbolic/apps/lumigram-symbolic.svg; do
  file="$prefix/share/icons/hicolor/$icon"
  [ -f "$file" ] || fail "icon $icon is missing"
  [ "$(rsvg-convert -w 16 -h 16 "$file" | identify -format '%w %h' -)" = "16 16" ] || fail "icon $icon does not draw"
done

metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml) || fail "share/metainfo/ holds no metainfo"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"
appstreamcli validate-tree --no-net "$prefix" >/dev/null || fail "appstreamcli rejects the installed tree"
grep -q '<launchable type="desktop-id">lumigram.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch lumigram.desktop"
if grep -q 'example\.' "$metainfo"; then fail "the metainfo names an example address"; fi

help=$("$build/cli/lumigram-card" --help)
for page in lumigram lumigram-card; do
  manual="$prefix/share/man/man1/$page.1.gz"
  [ -f "$manual" ] || fail "share/man/man1/$page.1.gz is missing"
  warnings=$(gzip -dc "$manual" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "the manual page $page.1 has roff warnings: $warnings"
done
rendered=$(MANWIDTH=80 man -l "$prefix/share/man/man1/lumigram-card.1.gz" 2>&1)
for word in 'lumigram-card - paint' '--batch FILE' 'EXIT STATUS' 'BATCH FILE' 'ENVIRONMENT' 'SEE ALSO' \
  'lumigram-card -o card.png -- -Ann- John'; do
  echo "$rendered" | grep -q -e "$word" || fail "man lumigram-card shows no '$word'"
done
# Every option --help lists is described in the manual page's OPTIONS.
options=$(echo "$rendered" | awk '/^OPTIONS/ { on = 1; next } /^[A-Z]/ { on = 0 } on')
for option in $(echo "$help" | grep -o -e '--[a-z][a-z-]*' | sort -u); do
  echo "$options" | grep -q -e "$option" || fail "man lumigram-card does not describe $option"
done
rendered=$(MANWIDTH=80 man -l "$prefix/share/man/man1/lumigram.1.gz" 2>&1)
for word in 'lumigram - paint' 'FILES' '~/wimgx/' 'lumigram.conf' 'ENVIRONMENT' 'LUMIGRAM_SMTP_PASSWORD' \
  'SEE ALSO' 'lumigram-card(1)'; do
  echo "$rendered" | grep -q -e "$word" || fail "man lumigram shows no '$word'"
done

"$prefix/bin/lumigram-card" --version | grep -q '^lumigram-card ' || fail "the installed lumigram-card has no version"
cards=$(mktemp -d)
trap 'rm -rf "$prefix" "$cards"' EXIT
"$prefix/bin/lumigram-card" -o "$cards/card.png" Mary John || fail "the installed lumigram-card paints no card"
"$build/cli/lumigram-card" -o "$cards/built.png" Mary John
cmp -s "$cards/card.png" "$cards/built.png" || fail "the installed lumigram-card paints another card"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/lumigram" 2>&1 | grep -q 'lumigram-card' ||
  fail "the installed lumigram does not start"

# Uninstalling leaves nothing: the target removes the files and the folders
# they leave empty; the documented xargs rm removes every file.
cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall target failed"
left=$(find "$prefix" -mindepth 1)
[ -z "$left" ] || fail "the uninstall target left behind: $left"
cmake --install "$build" --prefix "$prefix" >/dev/null
xargs rm -f <"$build/install_manifest.txt"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "xargs rm < install_manifest.txt left behind: $left"
echo "installed, working and uninstalled: $prefix"
