#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that `cmake --build BUILD_DIR --target package` makes
# (CPack's DEB generator, run here straight from BUILD_DIR/CPackConfig.cmake
# into a temporary folder, so that the build folder is left alone).
#
#   debian_package_test.sh BUILD_DIR check
#     lumigram_VERSION_ARCH.deb holds the programs, lumigram-card's program
#     module and the MP4 module in the architecture's library folder, the
#     desktop files, icons, manual pages, copyright and changelog; it depends
#     on the libraries found and on the fonts and tools named; lintian finds
#     no error and no warning.
#   debian_package_test.sh BUILD_DIR install
#     apt-get installs it; the programs in /usr/bin run and paint the build
#     tree's card; purging it leaves none of its files or folders behind.
#     This changes the machine: it runs only as root with CI set, or with
#     LUMIGRAM_PACKAGE_TESTS=1; otherwise it says so and exits 77 (skipped).
set -eu
build=$(cd "$1" && pwd)
mode=$2
work=$(mktemp -d)
installed=""
cleanup() {
  [ -n "$installed" ] && apt-get purge -y -q lumigram >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "debian package: $*" >&2
  exit 1
}
skip() {
  echo "debian package: skipped: $*"
  exit 77
}

if [ "$mode" = install ]; then
  may=""
  [ "$(id -u)" -eq 0 ] && [ -n "${CI:-}" ] && may=yes
  [ "${LUMIGRAM_PACKAGE_TESTS:-}" = 1 ] && may=yes
  [ -n "$may" ] || skip "installing the package changes this machine; run as root with CI set, or with LUMIGRAM_PACKAGE_TESTS=1"
  [ "$(id -u)" -eq 0 ] || skip "installing the package needs root"
  if dpkg-query -W -f='${Status}' lumigram 2>/dev/null | grep -q 'ok installed'; then
    skip "lumigram is installed on this machine already; the test would replace and purge it"
  fi
fi

(cd "$build" && cpack --config CPackConfig.cmake -B "$work/out") >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
deb="$work/out/lumigram_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no lumigram_${version}_${arch}.deb; cpack made: $(ls "$work/out")"

if [ "$mode" = check ]; then
  contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
  for file in /usr/bin/lumigram /usr/bin/lumigram-card "/usr/lib/$multiarch/lumigram/liblumigram-mp4.so" \
    "/usr/lib/$multiarch/lumigram/liblumigram-card-program.so" \
    /usr/share/applications/lumigram.desktop /usr/share/metainfo/org.lumigram.lumigram.metainfo.xml \
    /usr/share/icons/hicolor/256x256/apps/lumigram.png /usr/share/icons/hicolor/scalable/apps/lumigram.svg \
    /usr/share/man/man1/lumigram.1.gz /usr/share/man/man1/lumigram-card.1.gz \
    /usr/share/doc/lumigram/copyright /usr/share/doc/lumigram/changelog.gz; do
    echo "$contents" | grep -qx "$file" || fail "the package holds no $file"
  done
  stray=$(echo "$contents" | grep -v '^/usr/' || true)
  [ -z "$stray" ] || fail "the package holds files outside /usr: $stray"
  depends=$(dpkg-deb -f "$deb" Depends)
  # Named by hand (loaded or run by name), and found by dpkg-shlibdeps in the
  # programs (Qt) and in the module (FFmpeg).
  for package in fonts-urw-base35 xdg-utils libcurl4 libqt6gui6 libavcodec; do
    echo "$depends" | grep -q "\(^\|, \)$package" || fail "the package does not depend on $package: $depends"
  done
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/lumigram/copyright | grep -q '^License: GPL-3+$' ||
    fail "the copyright file does not name the licence"
  # lintian refuses nothing to root but says it is not recommended: that
  # line is left out.
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
  found=$(grep -v 'running with root privileges' "$work/lintian.log" | grep '^[EW]:' || true)
  [ -z "$found" ] || fail "lintian: $found"
  echo "$(basename "$deb"): $(echo "$contents" | grep -vc '/$') files; lintian finds no error or warning"
  exit 0
fi

# Which of the package's folders exist before it: the others must go with it.
folders=$(dpkg-deb -c "$deb" | awk '$1 ~ /^d/ { print $6 }' | sed 's|^\./|/|; s|/$||' | grep -v '^$')
new_folders=""
for folder in $folders; do
  [ -d "$folder" ] || new_folders="$new_folders $folder"
done

installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 "$deb" \
  >"$work/apt.log" 2>&1 || fail "apt-get install failed: $(tail -n 20 "$work/apt.log")"
files=$(dpkg -L lumigram) || fail "dpkg -L lumigram lists nothing after the install"

# The installed programs, with settings of their own: a card for a fixed year.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME/lumigram"
printf '[card]\nyear=2027\n' >"$XDG_CONFIG_HOME/lumigram/lumigram.conf"
cd "$work"
/usr/bin/lumigram-card -o card.png Mary John || fail "the installed lumigram-card paints no card"
"$build/cli/lumigram-card" -o built.png Mary John
cmp -s card.png built.png || fail "the installed lumigram-card paints another card than the build tree's"
/usr/bin/lumigram-card --film film.mp4 --film-seconds 3 Mary John >/dev/null ||
  fail "the installed lumigram-card makes no MP4 film (the module in /usr/lib/$multiarch/lumigram)"
/usr/bin/lumigram --version | grep -q "^lumigram (Lumigram) $version$" ||
  fail "the installed lumigram --version does not say $version: $(/usr/bin/lumigram --version)"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=600 lumigram >"$work/purge.log" 2>&1 ||
  fail "apt-get purge failed: $(tail -n 20 "$work/purge.log")"
installed=""
left=""
for file in $files; do
  [ -d "$file" ] && continue
  [ -e "$file" ] || [ -L "$file" ] && left="$left $file"
done
for folder in $new_folders; do
  [ -e "$folder" ] && left="$left $folder"
done
[ -z "$left" ] || fail "purging the package left behind:$left"
echo "$(basename "$deb"): installed, painted the build tree's card from /usr/bin, purged without a trace"
