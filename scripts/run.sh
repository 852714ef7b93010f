#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the Lumigram window.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Lumigram is built, but there is no display to open its window on (DISPLAY is not set)." >&2
  echo "Start it from a desktop session, or paint a card without a window:" >&2
  echo "  build/cli/lumigram-card --help" >&2
  exit 1
fi
exec build/app/lumigram "$@"
