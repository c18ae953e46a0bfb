#!/usr/bin/env bash
# Zoom while the real program's window is maximised under openbox: Ctrl+plus
# keeps it maximised, at the size openbox gave it; restored, the window
# has the size of the zoom it is at.
# Usage: zoom_maximised.sh PROGRAM
set -euo pipefail

program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/testlib.sh"
need Xvfb openbox xdotool wmctrl xprop xwininfo

start_test_display
start_openbox || fail "openbox did not start"
start_program "$program"
normal=$(settled_geometry "$window")

maximised() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
big=$(settled_geometry "$window" "$normal")
maximised || fail "openbox did not maximise the window"
xdotool windowfocus --sync "$window"
# Maximised, the window keeps its size; the zoom shows in the least size it asks for.
least_size() { xprop -id "$window" WM_NORMAL_HINTS | grep 'minimum size'; }
least=$(least_size)
least_size_changed() { [[ $(least_size) != "$least" ]]; }
xdotool key --clearmodifiers ctrl+plus
wait_until 5 "Ctrl+plus changed nothing of the window" least_size_changed
zoomed=$(settled_geometry "$window")
maximised || fail "Ctrl+plus took the window out of maximised, to $zoomed"
[[ $zoomed == "$big" ]] || fail "maximised at $big, Ctrl+plus left it at $zoomed"

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
restored=$(settled_geometry "$window" "$zoomed")
read -r _ _ normal_width normal_height <<<"$normal"
read -r _ _ width height <<<"$restored"
((width > normal_width && height > normal_height)) ||
    fail "restored at 125 %, the window is ${width}x${height}, not larger than its ${normal_width}x${normal_height} at 100 %"
echo "PASS: maximised at $big, Ctrl+plus kept it; restored to $restored from $normal"
