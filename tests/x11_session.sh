# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts that drive the real lumigram window on a
# headless X server of their own; set test_name first (and, for the card and
# window helpers, lumigram, lumigram_card, out, friend and own). Gives $work
# (a temporary folder) and pids (processes to stop), both cleaned up at exit,
# and the helpers below.

work=$(mktemp -d)
pids=()

# The window's places in its client area, in logical pixels: the card, and
# the middle of the "new" button.
card_x=16 card_y=40 card_w=800 card_h=600
new_x=40 new_y=16
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$test_name: $*" >&2
  exit 1
}

# Polls "$@" every 0.1 s, for at most $1 tenths of a second.
wait_until() {
  local tenths=$1 k
  shift
  for ((k = 0; k < tenths; k++)); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Waits until a window manager has placed and framed window $1: it then gives
# the frame's extents.
wait_until_framed() {
  framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q ' = '; }
  wait_until 300 framed "$1"
}

# Starts Xvfb with a screen of $1 (WIDTHxHEIGHT) on a free display, which
# Xvfb picks and writes to fd 3; exports DISPLAY. $2 names its files in $work.
start_xvfb() {
  local size=$1 name=${2:-xvfb}
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/$name.display" 2>"$work/$name.log" &
  pids+=($!)
  wait_until 100 test -s "$work/$name.display" || fail "Xvfb did not start: $(cat "$work/$name.log")"
  export DISPLAY=":$(head -n1 "$work/$name.display")"
}

# Starts openbox on the X server of DISPLAY, its output in $2 (default
# $work/$1.openbox.log); waits until it manages windows (it runs its --startup
# command then: a window mapped earlier, while it still starts up, may never
# be shown).
start_openbox() {
  local name=$1 log=${2:-$work/$1.openbox.log}
  openbox --sm-disable --startup "touch $work/$name.openbox-ready" >"$log" 2>&1 &
  pids+=($!)
  wait_until 100 test -e "$work/$name.openbox-ready" || fail "openbox did not start"
}

# X, Y, WIDTH, HEIGHT of window $1's client area on the screen (xwininfo:
# xdotool's position is off by the frame under a reparenting window manager).
client_area() {
  local info
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Gives window $1 the keyboard: through the window manager where one runs,
# else directly.
focus_window() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null || true
}

# Prints the id of the first visible "Lumigram" window; a loaded two-core
# machine may take a while to show it.
first_window() {
  timeout 90 xdotool search --sync --onlyvisible --name '^Lumigram$' | head -n1
}

# The card lumigram-card paints for $friend and $own, into $1; the rest of
# the arguments are options for it (--scale 2).
expected_card() {
  local file=$1
  shift
  HOME="$work/cli-home" "$lumigram_card" --folder "$work/cli" "$@" -o "$file" "$friend" "$own" ||
    fail "lumigram-card failed"
}

# Starts lumigram with a home of its own ($work/home; its settings file holds
# $1 unless empty) and the environment "${@:2}" (NAME=VALUE), its output in
# $out/lumigram.log; waits for its window. Sets app_pid, window, and X and Y,
# the window's client area on the screen (no window manager here).
start_window() {
  local settings=$1
  shift
  mkdir -p "$work/home/.config/lumigram"
  [ -z "$settings" ] || printf '%s' "$settings" >"$work/home/.config/lumigram/lumigram.conf"
  env HOME="$work/home" QT_QPA_PLATFORM=xcb "$@" "$lumigram" >"$out/lumigram.log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
  window=$(first_window) || fail "no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# Clicks "new" at ($1, $2) of the window's client area and types the names.
new_card() {
  known=""
  xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
  answer_prompts "$friend" "$own"
}

# Waits for a visible "Lumigram" window other than $window and those named in
# $known; prints its id.
new_prompt() {
  local id
  for ((k = 0; k < 200; k++)); do
    for id in $(xdotool search --onlyvisible --name '^Lumigram$' 2>/dev/null); do
      if [ "$id" != "$window" ] && [[ " $known " != *" $id "* ]]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Types each of "$@" into the next name prompt that opens, then Enter; adds
# the prompts to $known.
answer_prompts() {
  local name prompt
  for name in "$@"; do
    prompt=$(new_prompt) || fail "the prompt for \"$name\" did not open"
    known="$known $prompt"
    focus_window "$prompt"
    xdotool type --delay 20 "$name"
    xdotool key Return
  done
}

# Waits until the screen's area $1 (import's -crop geometry) equals the
# picture $2, keeping the last look in $3; else fails saying what differs
# from it ($4), with difference.png beside $3.
wait_for_screen() {
  local geometry=$1 expected=$2 shot=$3 what=$4
  same_on_screen() {
    import -window root -crop "$geometry" +repage "$shot"
    [ "$(compare -metric AE "$expected" "$shot" null: 2>&1 || true)" = "0" ]
  }
  if ! wait_until 1800 same_on_screen; then
    compare "$expected" "$shot" "$(dirname "$shot")/difference.png" 2>/dev/null || true
    fail "$what differs from $(basename "$expected") in" \
      "$(compare -metric AE "$expected" "$shot" null: 2>&1 || true) pixels; see $(dirname "$shot")"
  fi
}
