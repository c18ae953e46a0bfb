#!/usr/bin/env bash
# The notice under a paste that brings nothing, nothing at all or too much,
# from real X events on a virtual display:
# - a middle click while no one owns the primary selection, and again while
#   it holds an empty text, leaves the program running;
# - copying the notice and pasting it back, over and over, and pasting a
#   page of several MiB, keep it small and answering;
# - Alt+Q still ends the program with exit code 0.
# Usage: notice_paste.sh PROGRAM
set -euo pipefail

program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/testlib.sh"
need Xvfb xdotool xclip

start_test_display
start_program "$program"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+a
shot=$(mktemp --suffix=.png)
add_cleanup "rm -f $shot"
# The window has drawn what the keys and clicks before asked for.
drawn() { settled_picture "$window" "$shot"; }
drawn

alive() {
    kill -0 "$program_pid" 2>/dev/null || { wait "$program_pid" || true; fail "$1: the program died"; }
}
read -r x y width height < <(client_geometry "$window")
notice_x=$((x + width / 2))
notice_y=$((y + height / 3))

xdotool mousemove "$notice_x" "$notice_y" click 2
drawn
alive "a middle click on the notice with no primary selection"

# FILE served as the selection by xclip, in the foreground until the script ends.
serve() {
    xclip -quiet -selection "$1" <"$2" >/dev/null 2>&1 &
    add_cleanup "kill $! 2>/dev/null"
    wait_until 5 "xclip did not take the $1 selection" owns "$1"
}
owns() { xclip -o -selection "$1" -t TARGETS >/dev/null 2>&1; }
serve primary /dev/null
xdotool mousemove "$notice_x" "$notice_y" click 2
drawn
alive "a middle click on the notice with an empty primary selection"

for _ in $(seq 24); do
    xdotool key --clearmodifiers ctrl+a ctrl+c End ctrl+v
done
drawn
alive "copying and pasting the notice back"
# Doubled at each round, the notice would take gigabytes; under
# AddressSanitizer the program holds a few hundred megabytes of its own.
resident=$(awk '/^VmRSS/ { print $2 }' "/proc/$program_pid/status")
((resident < 1000000)) || fail "copied and pasted back, the program holds $resident kB"

page=$(mktemp)
add_cleanup "rm -f $page"
head -c $((8 << 20)) /dev/zero | tr '\0' '7' >"$page"
serve clipboard "$page"
xdotool key --clearmodifiers ctrl+v
drawn
alive "a paste of 8 MiB into the notice"
resident=$(awk '/^VmRSS/ { print $2 }' "/proc/$program_pid/status")
((resident < 1000000)) || fail "after a paste of 8 MiB, the program holds $resident kB"

xdotool key --clearmodifiers alt+q
program_ends "Alt+Q"
echo "PASS: middle clicks with no and with empty data, copy and paste back, 8 MiB; $resident kB resident"
