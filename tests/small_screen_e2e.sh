#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a real X server with a small screen: scale factor 2 on
# 1280 x 900 (640 x 450 to the program). It must fit the screen with every
# button in view while only the card scrolls (main_window_test's check, run
# on that screen).
#
# usage: small_screen_e2e.sh MAIN_WINDOW_TEST
set -euo pipefail

main_window_test=$1
test_name=small_screen_e2e
source "$(dirname "$0")/x11_session.sh"

start_xvfb 1280x900
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 \
  "$main_window_test" fits_the_screen_with_the_buttons_in_view || fail "the buttons do not stay in view"
