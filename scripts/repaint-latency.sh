#!/usr/bin/env bash
# Measures how long the program's window takes to repaint after a key press,
# at 100 % and at 400 % zoom, on a virtual X display (Xvfb) large enough for
# the zoomed window. Three acts: Tab (the focus moves to the next box), a
# digit typed into the focused box (judged, and the box redrawn) and Alt+N
# (New problem: every box and text line redrawn). See repaint-timer.py for
# how an act is timed.
# Usage: repaint-latency.sh PROGRAM [ACTS]
set -euo pipefail

program=$1
acts=${2:-300}
caption='wexo4- Long Multiplication    ver 21Dec96'
zoom_in_steps=8 # 100 % to 400 %

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../tests/program/xvfb.sh"
source "$here/../tests/program/x11.sh"
xvfb_pid=
program_pid=
trap 'for pid in $program_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done' EXIT
start_xvfb 2560x2048x24 || { echo "Xvfb did not start" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -1)
xdotool windowfocus --sync "$window"
geometry=$(settled_geometry "$window")
read -r _ _ width height <<<"$geometry"

for zoom in 100 400; do
    if ((zoom == 400)); then
        for _ in $(seq "$zoom_in_steps"); do
            xdotool key --clearmodifiers ctrl+equal
        done
        read -r _ _ zoomed_width zoomed_height < <(settled_geometry "$window" "$geometry")
        ((zoomed_width >= 4 * width - 4 && zoomed_height >= 4 * height - 4)) || {
            echo "the window is ${zoomed_width}x${zoomed_height} after zooming in, not 4 times ${width}x${height}" >&2
            exit 1
        }
    fi
    echo "at $zoom % ($(client_geometry "$window" | awk '{ print $3 "x" $4 }')):"
    for key in Tab 7 Alt_L+n; do
        xdotool windowfocus --sync "$window"
        /usr/bin/python3 "$here/repaint-timer.py" "$window" "$acts" "$key"
    done
done
