#!/usr/bin/env bash
# Measures how long the program's window takes to repaint after a key press,
# at 100 % and at 400 % zoom, on a virtual X display (Xvfb) large enough for
# the zoomed window. Three acts: Tab (the focus moves to the next box), a
# digit typed into the focused box (judged, and the box redrawn) and Alt+N
# (New problem: every box and text line redrawn). See repaint-timer.py for
# how an act is timed.
# Usage: repaint-latency.sh PROGRAM [ACTS]
#   PROGRAM: the program and its options, as one word split at spaces
#   ("build/wexo4 --size 4x3").
#   REPAINT_TIMES=FOLDER adds each act's time to FOLDER/ZOOM-KEY.txt.
#   REPAINT_ZOOMS="100" measures at those zooms only (a window that does not
#   zoom, such as bench/bare_window's, at 100 %).
set -euo pipefail

read -r -a program <<<"$1"
acts=${2:-300}
zoom_in_steps=8 # 100 % to 400 %

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../tests/support/testlib.sh"
start_test_display 2560x2048x24

quiet_program=1 start_program "${program[@]}"
xdotool windowfocus --sync "$window"

for zoom in ${REPAINT_ZOOMS:-100 400}; do
    if ((zoom == 400)); then
        # As the last New problem left it: a window may take the size of its sheet.
        geometry=$(settled_geometry "$window")
        read -r _ _ width height <<<"$geometry"
        for _ in $(seq "$zoom_in_steps"); do
            xdotool key --clearmodifiers ctrl+equal
        done
        zoomed=$(settled_geometry "$window" "$geometry")
        read -r _ _ zoomed_width zoomed_height <<<"$zoomed"
        ((zoomed_width >= 4 * width - 4 && zoomed_height >= 4 * height - 4)) ||
            fail "the window is ${zoomed_width}x${zoomed_height} after zooming in, not 4 times ${width}x${height}"
    fi
    echo "at $zoom % ($(client_geometry "$window" | awk '{ print $3 "x" $4 }')):"
    for key in Tab 7 Alt_L+n; do
        xdotool windowfocus --sync "$window"
        times=()
        [[ -z ${REPAINT_TIMES:-} ]] || times=(--times "$REPAINT_TIMES/$zoom-$key.txt")
        /usr/bin/python3 "$here/repaint-timer.py" "${times[@]}" "$window" "$acts" "$key"
    done
done
