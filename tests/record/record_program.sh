#!/usr/bin/env bash
# The record as the real program writes it on a virtual X display: two
# copies recording into one file through a storm of hints each, rows counted
# and parsed by Python's csv module; files refused untouched, with the
# reason on standard error while the window goes on; the summary without a
# display, in English and in German; the ladder resumed from the record; and
# no file at all without --record.
# Usage: record_program.sh PROGRAM
set -euo pipefail

program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"
start_test_display
dir=$(mktemp -d)
add_cleanup "rm -rf $dir"
export XDG_DATA_HOME=$dir/data HOME=$dir/home
mkdir -p "$HOME"
record=$dir/record.csv
presses=150

# rows_of FILE LEARNER: the rows of that learner, after checking that every
# row of the file is whole (18 fields) and the header comes once, first.
rows_of() {
    python3 - "$1" "$2" <<'PYTHON'
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f))
assert rows[0][0] == 'time (wexo4 record 2)', rows[0]
assert all(len(row) == 18 for row in rows), [row for row in rows if len(row) != 18][:3]
assert sum(row[0] == rows[0][0] for row in rows) == 1
learner = rows[0].index('learner')
print(sum(row[learner] == sys.argv[2] for row in rows[1:]))
PYTHON
}

has_rows() {
    [[ $(rows_of "$1" "$2") == "$3" ]]
}

# Two copies on one file, each sent its hints in bursts, in turns.
pids=()
windows=()
for learner in first second; do
    start_program "$program" --record="$record" --learner "$learner"
    pids+=("$program_pid")
    windows+=("$window")
    add_cleanup "kill $program_pid 2>/dev/null"
done
program_pid=
for ((burst = 0; burst < presses / 10; ++burst)); do
    for window in "${windows[@]}"; do
        xdotool windowfocus --sync "$window"
        xdotool key --clearmodifiers --delay 1 --repeat 10 F1
    done
done
# One row for the exercise posed at start, one per press.
wait_until 30 "the first copy's rows" has_rows "$record" first $((presses + 1))
wait_until 30 "the second copy's rows" has_rows "$record" second $((presses + 1))
for index in 0 1; do
    xdotool windowfocus --sync "${windows[index]}"
    xdotool key --clearmodifiers alt+q
    program_pid=${pids[index]}
    program_ends "Alt+Q"
done
for learner in first second; do
    has_rows "$record" "$learner" $((presses + 2)) || fail "$learner has $(rows_of "$record" "$learner") rows, not $((presses + 2))"
done

# Files that are no record, or no file: refused, left as they were.
printf 'name,score\r\nAda,4\r\n' >"$dir/other.csv"
head -c 3000 /dev/urandom >"$dir/binary.csv"
mkdir "$dir/folder.csv"
for name in other.csv binary.csv folder.csv; do
    path=$dir/$name
    before=$(find "$path" -type f -exec sha256sum {} + | sort; ls -la "$path")
    start_program "$program" --record="$path" 2>"$dir/stderr"
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers F1 alt+q
    program_ends "Alt+Q with $name refused"
    grep -q "^wexo4: Not recording to $path: " "$dir/stderr" ||
        fail "nothing said on stderr of $name: $(cat "$dir/stderr")"
    [[ $(find "$path" -type f -exec sha256sum {} + | sort; ls -la "$path") == "$before" ]] ||
        fail "$name changed"
done

# The summary, with no display.
summary=$(DISPLAY= LANG=C.UTF-8 "$program" --summary "$record")
grep -q "^first, " <<<"$summary" || fail "no summary for first: $summary"
grep -q "^  Hints: 0 naming the mistake, 1 at level 1, 1 at level 2, $((presses - 2)) at level 3$" <<<"$summary" ||
    fail "the hints are not summed up: $summary"
detail=$(DISPLAY= LANG=C.UTF-8 "$program" --summary "$record" --detail)
grep -q "left unfinished after 0 steps, 0 mistakes, $presses hints$" <<<"$detail" ||
    fail "no line per exercise: $detail"
german=$(DISPLAY= LANG=de_DE.UTF-8 LC_ALL= "$program" --summary "$record")
grep -q "^  Aufgaben: 0 fertig, 1 abgebrochen$" <<<"$german" || fail "not in German: $german"

# --level continue starts at the rung the learner's record last reached, and
# at the nearest the ladder has for a rung it lacks; from a record of the
# first version, which the program goes on writing in its own columns.
ladder=$dir/ladder.csv
header='time (wexo4 record 1),learner,exercise,shape,rung,step,line,column,act,entered,result,finished,mistake,hint,points,score'
for case in "Ada 4 4 2x2" "Ben 99 10 4x3" "Eve - 1 2x1"; do
    read -r learner written expected shape <<<"$case"
    printf '%s\r\n' "$header" >"$ladder"
    [[ $written == - ]] ||
        printf '2026-03-05T08:30:00+01:00,%s,12x3,2x1,%s,,,,new-problem,,,,,0,0,0\r\n' "$learner" "$written" >>"$ladder"
    told=$dir/told.txt
    start_program bash -c 'exec "$0" "$@" 2>"'"$told"'"' "$program" --record="$ladder" \
        --learner "$learner" --level continue
    if [[ $written == - ]]; then
        # A learner with no earlier rows is told so, in a box before the window, and on stderr.
        wait_until 10 "Eve told of no earlier practice" \
            grep -q "^No earlier practice for Eve: starting at level 1.$" "$told"
        box=$window
        xdotool windowfocus --sync "$box"
        xdotool key --clearmodifiers Return
        other_window() {
            window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vx "$box" | head -1)
            [[ -n $window ]]
        }
        wait_until 20 "the window after the box of no earlier practice" other_window
    fi
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+q
    program_ends "Alt+Q after --level continue for $learner"
    row=$(grep -a ",$learner,.*,new-problem," "$ladder" | tail -1)
    IFS=, read -r _ _ _ posed rung _ <<<"$row"
    [[ $rung == "$expected" && $posed == "$shape" ]] ||
        fail "--level continue for $learner after rung $written posed $posed at rung $rung, not $shape at $expected"
done

# Without --record nothing is written, not even the record's folder.
start_program "$program"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers F1 alt+q
program_ends "Alt+Q without --record"
[[ ! -e $XDG_DATA_HOME && -z $(ls -A "$HOME") ]] || fail "a file was written without --record"
echo "PASS: two copies wrote $((2 * (presses + 2))) whole rows into one file; three files refused untouched; the summary in English and German; --level continue at the record's rung; nothing written without --record"
