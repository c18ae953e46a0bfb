#!/usr/bin/env bash
# The real program on a virtual X display, without a window manager, under
# every kind of scale the environment may ask for: each gives a window on
# the screen, no smaller than the exercise at half the scale and no larger
# than the screen, with its answer boxes drawn; a value the program changes
# is told in one line on stderr, a sane one in none. With K/N, only every
# N-th case from the K-th (from 0) is played, so that ctest can play the
# cases side by side.
# Usage: scale_values.sh PROGRAM [K/N]
set -euo pipefail

program=$1
shard=${2:-0/1}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/testlib.sh"
need Xvfb xdotool xwininfo convert

screen_width=1920
screen_height=1080
start_test_display "${screen_width}x${screen_height}x24"

# VARIABLE=VALUE, the least scale the window is drawn at, the warnings told.
cases=(
    "QT_SCALE_FACTOR=nan 1 1"
    "QT_SCALE_FACTOR=inf 1 1"
    "QT_SCALE_FACTOR=1e308 1 1"
    "QT_SCALE_FACTOR=-0.5 1 1"
    "QT_SCALE_FACTOR=0 1 1"
    "QT_SCALE_FACTOR=100 1 1"
    "QT_SCALE_FACTOR=0.01 0.5 1"
    "QT_SCREEN_SCALE_FACTORS=0.5 0.5 0"
    "QT_SCREEN_SCALE_FACTORS=0.75 0.75 0"
    "QT_SCREEN_SCALE_FACTORS=0.01 0.5 1"
    "QT_SCREEN_SCALE_FACTORS=10000 1 1"
    "QT_SCREEN_SCALE_FACTORS=nan 1 1"
    "QT_FONT_DPI=10000 1 1"
    "QT_FONT_DPI=-1 1 1"
    "QT_SCALE_FACTOR=2 1 0"
)
summary=()
for index in "${!cases[@]}"; do
    ((index % ${shard#*/} == ${shard%/*})) || continue
    entry=${cases[index]}
    read -r setting least warnings_expected <<<"$entry"
    errors=$(mktemp)
    add_cleanup "rm -f $errors"
    env "$setting" QT_QPA_PLATFORM=xcb "$program" 2>"$errors" &
    program_pid=$!
    window=$(window_of "$program_pid")
    settled_on_screen "$window" "with $setting"
    # The window is about 408x409 without a frame at the design's scale.
    min_width=$(awk -v f="$least" 'BEGIN { printf "%d", 380 * f }')
    ((w >= min_width && h >= min_width)) || fail "with $setting the window is only ${w}x$h"
    picture=$(mktemp --suffix=.png)
    add_cleanup "rm -f $picture"
    settled_picture "$window" "$picture"
    white=$(convert "$picture" -fill black +opaque white -fill white -opaque white -format '%[fx:int(mean*w*h+0.5)]' info:)
    boxes=$(awk -v f="$least" 'BEGIN { printf "%d", 10 * (38 * f - 6) * (35 * f - 6) }')
    ((white >= boxes)) || fail "with $setting the window shows $white white pixels, not the $boxes of its answer boxes"
    kill "$program_pid"
    wait "$program_pid" || true
    program_pid=
    told=$(grep -c '^wexo4: QT_' "$errors" || true)
    ((told == warnings_expected)) ||
        fail "with $setting the program told $told warnings, not $warnings_expected: $(cat "$errors")"
    summary+=("$setting: ${w}x$h at $x,$y")
done
printf 'PASS: %s\n' "${summary[@]}"
