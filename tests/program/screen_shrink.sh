#!/usr/bin/env bash
# The screen shrinks under the real program's window: on a nested X server
# (Xephyr, on a virtual display) of 1280x1024, the window is moved near the
# bottom right corner, then the screen is set to 800x600 with xrandr; the
# window must move back onto it, whole, and keep its size.
# Usage: screen_shrink.sh PROGRAM
set -euo pipefail

program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/testlib.sh"
need Xvfb Xephyr xdotool xrandr xwininfo xprop

start_test_display 1400x1100x24
display_file=$(mktemp)
Xephyr -displayfd 3 -screen 1280x1024 -resizeable -nolisten tcp 3>"$display_file" 2>/dev/null &
add_cleanup "kill $! 2>/dev/null"
poll 10 test -s "$display_file" || fail "Xephyr did not start"
DISPLAY=":$(head -1 "$display_file")"
rm -f "$display_file"

start_program "$program"
before=$(settled_geometry "$window")
xdotool windowmove "$window" 1000 850
read -r _ _ width height < <(settled_geometry "$window" "$before")

moved=$(settled_geometry "$window")
xrandr -s 800x600 2>/dev/null
read -r x y shrunk_width shrunk_height < <(settled_geometry "$window" "$moved")
echo "a ${width}x${height} window at 1000,850 on 1280x1024 is at $x,$y, ${shrunk_width}x${shrunk_height}, on 800x600"
((x >= 0 && y >= 0 && x + shrunk_width <= 800 && y + shrunk_height <= 600)) ||
    fail "the window at $x,$y, ${shrunk_width}x${shrunk_height}, is not whole on the 800x600 screen"
[[ "${shrunk_width}x${shrunk_height}" == "${width}x${height}" ]] ||
    fail "the window changed its size from ${width}x${height} to ${shrunk_width}x${shrunk_height}"
echo "PASS: the window came back whole onto the shrunk screen, at $x,$y"
