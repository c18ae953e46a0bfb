#!/usr/bin/env bash
# Runs the Orca screen reader headless, with the screen-reader kit, on the
# real program under a virtual X display and walks Orca's own navigation
# through the boxes: in the empty first box, in a chosen box holding a wrong
# digit and in a box whose digit was judged right, the caret keys (Left,
# Right, Home, End), word navigation (Ctrl+Left, Ctrl+Right) and the flat
# review keys of the desktop layout (keypad 7 8 9: line, 4 5 6: word,
# 1 2 3: character). It prints for each key what Orca spoke, and fails if
# the program stops answering on the way.
# It needs orca and speech-dispatcher, which the tests do not.
# Usage: screen-reader-navigation.sh [PROGRAM]
#   WEXO4_SCREEN_READER_KIT  the kit's folder (default: ../shared/screen-reader
#                            beside the checkout); ACT_WAIT: seconds per act
# Orca refuses to start while another Orca of the same user runs anywhere
# on the machine (it looks for a process named orca).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$(realpath "${1:-$repo/build/wexo4}")
source "$repo/scripts/screen-reader-session.sh"

# A program that spins in a query (as Qt's own word boundaries did, at 100 %
# CPU) is still running a second later; one that answers sleeps by then.
answering() {
    local pid
    pid=$(cat "$out/app.pid")
    [[ $(awk '{ print $3 }' "/proc/$pid/stat") != R ]] || sleep 1
    [[ $(awk '{ print $3 }' "/proc/$pid/stat") != R ]]
}

navigate() {
    local where=$1
    for key in Left Right Home End ctrl+Left ctrl+Right ctrl+Left \
        KP_Up KP_Home KP_Prior KP_Begin KP_Left KP_Right KP_Down KP_End KP_Next; do
        act "$where: $key" xdotool key "$key"
        answering || fail "the program stopped answering after $key in $where"
    done
}

bash "$kit/start.sh" "$out" "$program"
# The exercise is told as its two numbers with a word between them.
exercise='[0-9]{3} [[:alpha:]]+ [0-9]{2}\.'
poll 60 grep -qE "$exercise" "$out/orca.orcalog" || fail "Orca spoke no exercise at start-up"
read -r multiplicand multiplier < <(grep -oE "$exercise" "$out/orca.orcalog" |
    head -1 | tr -d . | awk '{ print $1, $3 }')
[[ -n $multiplier ]] || fail "Orca spoke no exercise at start-up"
units=$(((multiplicand * (multiplier % 10)) % 10))

navigate "the empty Edit6"
act "Tab Tab: to Edit8" xdotool key --delay 150 Tab Tab
act "Return: choose Edit8" xdotool key Return
act "a wrong digit" xdotool type "$(((units + 1) % 10))"
navigate "Edit8 holding a wrong digit"
act "End, BackSpace, then the right digit" bash -c "xdotool key End BackSpace && xdotool type $units"
navigate "Edit8 holding its digit, judged right"
act "Alt+Q: Quit" xdotool key alt+q
