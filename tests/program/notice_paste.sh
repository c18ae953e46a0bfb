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
caption='wexo4- Long Multiplication    ver 21Dec96'
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/xvfb.sh"
source "$here/x11.sh"
need_programs Xvfb xdotool xclip

start_test_display
QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -1) ||
    fail "no window with the caption \"$caption\" mapped"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+a
sleep 0.5

alive() {
    kill -0 "$program_pid" 2>/dev/null || { wait "$program_pid" || true; fail "$1: the program died"; }
}
read -r x y width height < <(client_geometry "$window")
notice_x=$((x + width / 2))
notice_y=$((y + height / 3))

xdotool mousemove "$notice_x" "$notice_y" click 2
sleep 1
alive "a middle click on the notice with no primary selection"

printf '' | xclip -selection primary -loops 1 &
sleep 0.3
xdotool mousemove "$notice_x" "$notice_y" click 2
sleep 1
alive "a middle click on the notice with an empty primary selection"

for _ in $(seq 24); do
    xdotool key --clearmodifiers ctrl+a ctrl+c End ctrl+v
done
sleep 1
alive "copying and pasting the notice back"
# Doubled at each round, the notice would take gigabytes; under
# AddressSanitizer the program holds a few hundred megabytes of its own.
resident=$(awk '/^VmRSS/ { print $2 }' "/proc/$program_pid/status")
((resident < 1000000)) || fail "copied and pasted back, the program holds $resident kB"

head -c $((8 << 20)) /dev/zero | tr '\0' '7' | xclip -selection clipboard -loops 1 &
sleep 0.5
xdotool key --clearmodifiers ctrl+v
sleep 2
alive "a paste of 8 MiB into the notice"
resident=$(awk '/^VmRSS/ { print $2 }' "/proc/$program_pid/status")
((resident < 1000000)) || fail "after a paste of 8 MiB, the program holds $resident kB"

xdotool key --clearmodifiers alt+q
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after Alt+Q"
status=0
wait "$program_pid" || status=$?
program_pid=
((status == 0)) || fail "the program ended with exit code $status"
echo "PASS: middle clicks with no and with empty data, copy and paste back, 8 MiB; $resident kB resident"
