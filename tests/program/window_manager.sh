#!/usr/bin/env bash
# The real program under a real window manager (openbox) on a virtual X
# display, with the given font the only one it finds:
# - the window stands at 272,98 and its client area is the layout's, the
#   outer 435x436 less openbox's frame, scaled by TEXT_HEIGHT/16, so that at
#   a text height of 16 the outer size is exactly 435x436;
# - maximise and then restore give the same geometry back;
# - a close through the window manager (WM_DELETE_WINDOW, as the title bar's
#   button sends it) ends the program with exit code 0.
# Usage: window_manager.sh PROGRAM FONT_FOLDER TEXT_HEIGHT
set -euo pipefail

program=$1
font_folder=$2
text_height=$3
design_outer=(435 436)

source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"
need Xvfb openbox xdotool wmctrl xprop xwininfo
use_fonts "$font_folder"

start_test_display
start_openbox || fail "openbox did not start"

start_program "$program"
geometry=$(settled_geometry "$window")
read -r x y width height <<<"$geometry"
read -r left right top bottom < <(frame_extents "$window")
frame_width=$((left + right))
frame_height=$((top + bottom))
# Rounded to the nearest pixel, as every length of the layout is.
scaled() { echo $((($1 * text_height + 8) / 16)); }
expected_width=$(($(scaled $((design_outer[0] - frame_width))) + frame_width))
expected_height=$(($(scaled $((design_outer[1] - frame_height))) + frame_height))
echo "frame $left,$right,$top,$bottom; outer ${width}x${height} at $x,$y"

[[ "$x,$y" == "272,98" ]] || fail "the window stands at $x,$y, not at 272,98"
[[ "${width}x${height}" == "${expected_width}x${expected_height}" ]] ||
    fail "the outer size is ${width}x${height}, not ${expected_width}x${expected_height}"

before="$x $y $width $height"
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
maximised=$(settled_geometry "$window" "$before")
[[ $maximised != "$before" ]] || fail "maximise left the window at $before"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
restored=$(settled_geometry "$window" "$maximised")
[[ $restored == "$before" ]] || fail "maximised ($maximised) and restored, the window is at $restored, not $before"

wmctrl -i -c "$window"
program_ends "the window manager's close"
echo "PASS: ${width}x${height} at $x,$y; maximised to $maximised and restored; closed with 0"
