#!/usr/bin/env bash
# Starts the real program on a virtual X display, checks that its window maps
# with its caption and draws something, then quits it by its menu with Alt+Q
# and expects exit code 0.
# Usage: run_under_xvfb.sh PROGRAM [SCREENSHOT]
set -euo pipefail

program=$1
screenshot=${2:-$(mktemp --suffix=.png)}
caption='wexo4- Long Multiplication    ver 21Dec96'

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_test_display

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -1) ||
    fail "no window with the caption \"$caption\" mapped"
[[ $(xdotool getwindowname "$window") == "$caption" ]] ||
    fail "the window's caption is \"$(xdotool getwindowname "$window")\""

# Let the first paint finish before the picture is taken.
sleep 1
import -window root "$screenshot"
colours=$(identify -format '%k' "$screenshot")
((colours > 10)) || fail "the screenshot has only $colours colours"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+q
status=0
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after Alt+Q"
wait "$program_pid" || status=$?
program_pid=
((status == 0)) || fail "the program ended with exit code $status"
echo "PASS: window mapped, screenshot has $colours colours, Alt+Q ended the program with 0"
