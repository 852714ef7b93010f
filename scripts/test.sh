#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, starts the services the tests use (a
# headless X server, a CUPS queue that prints to PDF), runs every test and
# stops what it started.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh --with-tests

started_x=""
cleanup() {
  [ -n "$started_x" ] && kill "$started_x" 2>/dev/null || true
}
trap cleanup EXIT INT TERM

# A display for the tests that open real windows or use the clipboard.
if [ -z "${DISPLAY:-}" ]; then
  display=:87
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >build/xvfb.log 2>&1 &
  started_x=$!
  export DISPLAY="$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

# The default print queue, when we may configure CUPS (root, as in CI).
if [ "$(id -u)" -eq 0 ]; then
  scripts/cups-pdf-printer.sh
else
  echo "Not root: print tests use whatever CUPS queue is set up, or skip." >&2
fi

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600

# The same canvases from other compilers, optimisation levels, lane widths,
# ARM and Windows.
scripts/sameness.sh

# The engine and lumigram-card under the sanitizers, and a short fuzz run.
scripts/sanitize-and-fuzz.sh
