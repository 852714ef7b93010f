#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Lumigram needs on Debian 12 (only when something is missing)
# and builds it into ./build. Used by run.sh and test.sh.
set -eu
cd "$(dirname "$0")/.."

# Build and runtime: compiler, Qt 6, the random source, mail, PNG compression,
# films (FFmpeg with libx264, libwebp), Qt's translation tools and its own
# words' translations, the script font, fonts that draw names in the scripts
# and emoji the script font lacks, and what draws the small icons from their
# SVG. Debian only: the README names the packages of other
# systems.
packages="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins qt6-l10n-tools qt6-tools-dev
  qt6-translations-l10n libgl-dev
  libpcg-cpp-dev libcurl4-openssl-dev libdeflate-dev zlib1g-dev libavcodec-dev libavformat-dev libswscale-dev
  libavutil-dev libwebp-dev fonts-urw-base35 fontconfig xdg-utils
  fonts-dejavu-core fonts-noto-cjk fonts-noto-color-emoji fonts-thai-tlwg-ttf
  librsvg2-bin"
# Tests and benchmarks: GoogleTest, Google Benchmark, a headless X server and the
# tools that drive it, a real print queue, a real SMTP server, PyYAML for the
# cluster manifests of docs/, what checks the installed desktop entry,
# AppStream metainfo and manual pages, lintian for the Debian package, ffmpeg
# (ffprobe) and the WebP tools that read the films back, clang with its
# sanitizer and libFuzzer runtimes for scripts/sanitize-and-fuzz.sh, the cross
# compilers and emulators of scripts/sameness.sh, Emscripten, Chromium and
# Firefox ESR for the web page and its tests (Chromium also for the mail's
# HTML part), and SpamAssassin, which scores the mail the tests send.
test_packages="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool xclip imagemagick
  x11-utils openbox cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils python3 python3-aiosmtpd
  python3-yaml desktop-file-utils man-db groff-base lintian ffmpeg webp clang libclang-rt-14-dev hyperfine appstream
  g++-aarch64-linux-gnu qemu-user g++-mingw-w64-x86-64 wine64 emscripten chromium firefox-esr spamassassin"

[ "${1:-}" = "--with-tests" ] && packages="$packages $test_packages"

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  $sudo apt-get update
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi

# The web tests drive Chromium and Firefox through puppeteer-core, pinned in
# web/tests/package-lock.json (npm comes with some Node packages, not Debian's).
if [ "${1:-}" = "--with-tests" ]; then
  if ! command -v npm >/dev/null; then
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends npm
  fi
  [ -d web/tests/node_modules/puppeteer-core ] || npm ci --prefix web/tests --no-audit --no-fund
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
