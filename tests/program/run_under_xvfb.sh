#!/usr/bin/env bash
# Starts the real program on a virtual X display, checks that its window maps
# with its caption and draws something, then quits it by its menu with Alt+Q
# and expects exit code 0.
# Usage: run_under_xvfb.sh PROGRAM [SCREENSHOT]
set -euo pipefail

program=$1
screenshot=${2:-$(mktemp --suffix=.png)}
caption='wexo4- Long Multiplication    ver 21Dec96'

source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"
start_test_display

start_program "$program"
[[ $(xdotool getwindowname "$window") == "$caption" ]] ||
    fail "the window's caption is \"$(xdotool getwindowname "$window")\""

# Once the first paint has finished.
settled_picture root "$screenshot"
colours=$(identify -format '%k' "$screenshot")
((colours > 10)) || fail "the screenshot has only $colours colours"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+q
program_ends "Alt+Q"
echo "PASS: window mapped, screenshot has $colours colours, Alt+Q ended the program with 0"
