#!/usr/bin/env bash
# Runs the Orca screen reader headless, with the screen-reader kit, on the
# real program under a virtual X display, plays one whole exercise by
# keyboard (with a wrong box, a wrong digit and its deletion on the way),
# then New problem, About and Quit, and prints for each act what Orca spoke.
# It needs orca and speech-dispatcher, which the tests do not.
# Usage: screen-reader.sh [PROGRAM] [hints]   (in the locale's language)
#   WEXO4_SCREEN_READER_KIT  the kit's folder (default: ../shared/screen-reader
#                            beside the checkout); ACT_WAIT: seconds per act
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$(realpath "${1:-$repo/build/wexo4}")
mode=${2:-}
source "$repo/scripts/screen-reader-session.sh"

# The kit gives the window the focus before it returns, so the start-up is
# spoken by then: it is read from Orca's log since the program started.
bash "$kit/start.sh" "$out" "$program"
started=$(awk '/APP START/ { print substr($1, 1, 15) }' "$out/acts.log")
# The exercise is told as its two numbers with a word between them, in
# whichever language the locale asks for; a loaded machine may keep Orca
# from speaking it for a while.
exercise='[0-9]{3} [[:alpha:]]+ [0-9]{2}\.'
poll 60 grep -qE "$exercise" "$out/orca.orcalog" || fail "Orca spoke no exercise at start-up"
echo "== start-up: the window gets the focus"
awk -v t="$started" '$1 >= t && /SPEECH OUTPUT/' "$out/orca.orcalog" |
    sed -E "s/^[0-9:.]+ - SPEECH OUTPUT: (.*)\{.*$/  \1/"
read -r multiplicand multiplier < <(grep -oE "$exercise" "$out/orca.orcalog" |
    head -1 | tr -d . | awk '{ print $1, $3 }')
[[ -n $multiplier ]] || fail "Orca spoke no exercise at start-up"

# The answer boxes are Edit6..Edit15 in tab order; the steps take them in the
# order of the written method, each with its digit.
partial1=$((multiplicand * (multiplier % 10)))
partial2=$((multiplicand * (multiplier / 10)))
product=$((multiplicand * multiplier))
steps=(8 7 6 11 10 9 15 14 13 12)
digits=("${partial1:2:1}" "${partial1:1:1}" "${partial1:0:1}"
        "${partial2:2:1}" "${partial2:1:1}" "${partial2:0:1}"
        "${product:3:1}" "${product:2:1}" "${product:1:1}" "${product:0:1}")
focused=6

move_to() {
    local box=$1 key=Tab name=Tab count
    count=$((box - focused))
    if ((count < 0)); then
        key=shift+Tab name=Shift+Tab count=$((-count))
    fi
    if ((count > 0)); then
        local keys=()
        for _ in $(seq "$count"); do keys+=("$key"); done
        act "$name x$count to Edit$box" xdotool key --delay 150 "${keys[@]}"
    fi
    focused=$box
}

# With "hints", every step is asked about three times before it is done,
# the box first, then its digit; one digit is typed wrong after the right
# one, to hear the mistake named; at the end, the time from each F1 to the
# first thing the speech server received after it.
hints() {
    local what=$1
    for level in 1 2 3; do
        act "F1: hint $level, $what" xdotool key F1
    done
}

hint_latencies() {
    python3 - "$out/acts.log" "$out/spoken.txt" <<'PYTHON'
import statistics, sys
def seconds(stamp):
    h, m, s = stamp.split(":")
    return 3600 * int(h) + 60 * int(m) + float(s)
acts = [seconds(line.split()[0]) for line in open(sys.argv[1]) if " ACT F1" in line]
spoken = [seconds(line.split()[0]) for line in open(sys.argv[2])]
waits = [min(t for t in spoken if t >= act) - act for act in acts if any(t >= act for t in spoken)]
ms = sorted(round(1000 * wait) for wait in waits)
print(f"== F1 to speech over {len(ms)} presses: median {statistics.median(ms)} ms, "
      f"min {ms[0]} ms, max {ms[-1]} ms")
PYTHON
}

for step in "${!steps[@]}"; do
    box=${steps[step]}
    if [[ $mode == hints ]]; then
        hints "which box"
        move_to "$box"
        act "Return: choose Edit$box" xdotool key Return
        hints "which digit"
        if ((step == 1)); then
            act "a wrong digit, then the right one after it" xdotool type \
                "$(((digits[step] + 1) % 10))${digits[step]}"
            act "F1: the mistake named" xdotool key F1
            act "Ctrl+A" xdotool key ctrl+a
        fi
        act "digit ${digits[step]}" xdotool type "${digits[step]}"
        continue
    fi
    if ((step == 1)); then
        move_to $((box + 2))
        act "Return on a wrong box" xdotool key Return
    fi
    move_to "$box"
    act "Return: choose Edit$box" xdotool key Return
    if ((step == 0)); then
        act "Return again on the chosen box" xdotool key Return
        act "a wrong digit" xdotool type "$(((digits[step] + 1) % 10))"
        act "BackSpace" xdotool key BackSpace
        act "Left arrow" xdotool key Left
    fi
    act "digit ${digits[step]}" xdotool type "${digits[step]}"
done
if [[ $mode == hints ]]; then
    act "F1 once the exercise is finished" xdotool key F1
    hint_latencies
    exit 0
fi
act "Alt+N: New problem" xdotool key alt+n
act "Alt+A: About" xdotool key alt+a
act "Alt+N: New problem, back from the notice" xdotool key alt+n
act "Alt+Q: Quit" xdotool key alt+q
