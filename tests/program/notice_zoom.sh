#!/usr/bin/env bash
# The real program under openbox on a virtual X display, with the given font
# the only one it finds, in the notice view: the window lies within the
# screen and the notice within the window, showing its 19 lines as written
# (each paragraph with as many lines of text as the notice's own text, which
# the test copies from it: none broken, none hidden, none cut off); Ctrl+plus
# makes the client area 1.25 times as large, still so; Ctrl+minus gives back
# the first geometry.
# Usage: notice_zoom.sh PROGRAM FONT_FOLDER
set -euo pipefail

program=$1
font_folder=$2
notice_lines=19

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/testlib.sh"
need Xvfb openbox xdotool xprop xwininfo xclip convert import compare
source "$here/notice.sh"
use_fonts "$font_folder"

pictures=$(mktemp -d)
add_cleanup 'rm -rf "$pictures"'
start_test_display
start_openbox || fail "openbox did not start"
read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')

start_program "$program"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+a

# The notice's text as the program holds it, copied through the clipboard;
# Ctrl+Home then clears the selection from the pictures.
xdotool key --clearmodifiers ctrl+a ctrl+c
clipboard() { timeout 1 xclip -o -selection clipboard 2>/dev/null; }
text=$(wait_until 5 "nothing could be copied from the notice" clipboard)
xdotool key --clearmodifiers ctrl+Home
lines=$(awk 'END { print NR }' <<<"$text")
((lines == notice_lines)) || fail "the notice holds $lines lines, not $notice_lines"
# The lines of text of each paragraph, as notice_layout counts them on screen.
paragraphs=$(awk 'NF { ++count; next }
    count { printf "%s%d", sep, count; sep = " "; count = 0 }
    END { if (count) { printf "%s%d", sep, count }; print "" }' <<<"$text")

# Checks the window once it has left the outer geometry BEFORE (if given) and
# settled, naming it by STEP; sets outer, client_width and client_height.
check_window() {
    local step=$1 before=${2:-} x y width height
    outer=$(settled_geometry "$window" "$before")
    read -r x y width height <<<"$outer"
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
        fail "$step: the window (${width}x${height} at $x,$y) leaves the ${screen_width}x${screen_height} screen"
    read -r _ _ width height < <(client_geometry "$window")
    # Once the last paint after a resize has reached the screen.
    settled_picture "$window" "$pictures/$step.png"
    local layout page_x page_y page_width page_height shown cut
    layout=$(notice_layout "$pictures/$step.png")
    read -r page_x page_y page_width page_height < <(sed -n 1p <<<"$layout")
    shown=$(sed -n 2p <<<"$layout")
    cut=$(sed -n 3p <<<"$layout")
    # The notice's frame must show inside the client area on every side.
    ((page_x >= 2 && page_y >= 2 && page_x + page_width <= width - 2 &&
        page_y + page_height <= height - 2)) ||
        fail "$step: the notice's page ${page_width}x${page_height} at $page_x,$page_y is cut by the ${width}x${height} client area"
    [[ $shown == "$paragraphs" ]] ||
        fail "$step: the notice shows paragraphs of $shown lines, not $paragraphs"
    ((cut == 0)) || fail "$step: the notice's last line is cut off"
    client_width=$width
    client_height=$height
}

check_window "at 100 %"
width=$client_width
height=$client_height
xdotool key --clearmodifiers ctrl+plus
check_window "after Ctrl+plus" "$outer"
zoomed_width=$client_width
zoomed_height=$client_height
# Every length is rounded on its own, so the size may be a pixel off.
for pair in "$width $zoomed_width" "$height $zoomed_height"; do
    read -r before after <<<"$pair"
    expected=$(((before * 5 + 2) / 4))
    ((after >= expected - 1 && after <= expected + 1)) ||
        fail "after Ctrl+plus the client area is ${zoomed_width}x${zoomed_height}, not 1.25 times ${width}x${height}"
done
xdotool key --clearmodifiers ctrl+minus
check_window "after Ctrl+minus" "$outer"
[[ "${client_width}x${client_height}" == "${width}x${height}" ]] ||
    fail "after Ctrl+minus the client area is ${client_width}x${client_height}, not ${width}x${height} again"
echo "PASS: the notice whole in ${width}x${height} and, after Ctrl+plus, in ${zoomed_width}x${zoomed_height}; Ctrl+minus gave ${width}x${height} back"
