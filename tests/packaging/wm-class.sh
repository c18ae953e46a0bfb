#!/usr/bin/env bash
# Starts the real program on a virtual X display and checks that the class it gives its window
# (WM_CLASS) is the StartupWMClass of the desktop entry, by which an X11 task bar or dock ties
# the window to the entry and its icon.
# Usage: wm-class.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail
checks=$(dirname "${BASH_SOURCE[0]}")
source "$checks/common.sh"
need Xvfb xdotool xprop

program=$1
expected=$(grep -m1 -oP '^StartupWMClass=\K.*' "$2") || fail "$2 has no StartupWMClass"

start_test_display
quiet_program=1 start_program "$program"

# WM_CLASS holds the instance name, then the class: "wexo4", "wexo4".
class=$(xprop -id "$window" WM_CLASS | grep -oP '"[^"]*"$' | tr -d '"')
[[ $class == "$expected" ]] || fail "the window's class is \"$class\", the desktop entry expects \"$expected\""
echo "PASS: the window's class is $class, as the desktop entry says"
