#!/usr/bin/env bash
# The real program on a virtual X display without a window manager, asked by
# -geometry to start off the screen, past any of its edges: the window comes
# up whole on the screen all the same.
# Usage: geometry_off_screen.sh PROGRAM
set -euo pipefail

program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/testlib.sh"
need Xvfb xdotool xwininfo

screen_width=1024
screen_height=768
start_test_display "${screen_width}x${screen_height}x24"
summary=()
for geometry in 400x400+5000+5000 +-4000+-4000 -5000-5000 +5000+10 +10+-700; do
    quiet_program=1 start_program "$program" -geometry "$geometry"
    settled_on_screen "$window" "with -geometry $geometry"
    kill "$program_pid"
    wait "$program_pid" || true
    program_pid=
    summary+=("$geometry: at $x,$y")
done
echo "PASS: ${summary[*]}"
