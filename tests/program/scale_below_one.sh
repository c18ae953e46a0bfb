#!/usr/bin/env bash
# The real program at QT_SCALE_FACTOR 0.5 and 0.75 on a virtual X display
# draws its exercise: the window's picture holds the white of the ten answer
# boxes, each at least as large as the box at that scale less its frame.
# Usage: scale_below_one.sh PROGRAM
set -euo pipefail

program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/testlib.sh"
need Xvfb xdotool convert

start_test_display
summary=()
for factor in 0.5 0.75; do
    QT_SCALE_FACTOR=$factor start_program "$program"
    picture=$(mktemp --suffix=.png)
    settled_picture "$window" "$picture"
    white=$(convert "$picture" -fill black +opaque white -fill white -opaque white -format '%[fx:int(mean*w*h+0.5)]' info:)
    rm -f "$picture"
    # A box is 38x35 at the design's scale; its frame takes about three pixels a side.
    least=$(awk -v f="$factor" 'BEGIN { printf "%d", 10 * (38 * f - 6) * (35 * f - 6) }')
    ((white >= least)) || fail "at QT_SCALE_FACTOR=$factor the window shows $white white pixels, not the $least of its answer boxes"
    summary+=("$factor: $white white pixels")
    kill "$program_pid"
    wait "$program_pid" || true
    program_pid=
done
echo "PASS: the answer boxes drawn at ${summary[*]}"
