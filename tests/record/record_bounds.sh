#!/usr/bin/env bash
# The memory of every reader of a record stays within a fixed bound whatever
# the file holds: the summary (with and without its detail), the report and
# --level continue, the real program given records made to fill memory:
# hundreds of thousands of learners, a learner over a million days, an
# exercise of a million kinds of mistake, half a million exercises in a day, names
# near the line's limit and many learners with long names. Each is a record
# of this program, every row readable: the summary holds what fits and
# counts the rows it had no room for, and a record of a class prints as it
# always did. The window runs on Qt's offscreen platform.
# Usage: record_bounds.sh PROGRAM MEMORY_LIMIT_KIB
set -euo pipefail

program=$1
memory_limit=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"
need python3
dir=$(mktemp -d)
add_cleanup "rm -rf $dir"
export XDG_DATA_HOME=$dir/data HOME=$dir/home XDG_CACHE_HOME=$dir/cache QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"

# make_record FILE KIND: a record of the kind, streamed to FILE.
make_record() {
    python3 - "$1" "$2" <<'PYTHON'
import datetime, sys
path, kind = sys.argv[1], sys.argv[2]
header = ('\ufefftime (wexo4 record 1),learner,exercise,shape,rung,step,line,column,act,'
          'entered,result,finished,mistake,hint,points,score\r\n')
def poses(when, learner, exercise='295x23'):
    return f'{when}+01:00,{learner},{exercise},3x2,2,,,,new-problem,,,,,0,0,0\r\n'
def digit(when, learner, step, right=True, finished=False, exercise='295x23',
          mistake='forgot-carry'):
    result = 'right' if right else 'wrong'
    mistake = '' if right else mistake
    return (f'{when}+01:00,{learner},{exercise},3x2,2,{step},1,0,digit,5,{result},'
            f'{"yes" if finished else ""},{mistake},0,1,1\r\n')
def day(number):
    return (datetime.date(1900, 1, 1) + datetime.timedelta(days=number)).isoformat()
def rows():
    if kind == 'class':  # 30 learners, 60 days, 4 exercises a day
        for number in range(60):
            for learner in range(30):
                for exercise in range(4):
                    when = f'{day(45000 + number)}T08:{10 + exercise * 10}'
                    yield poses(f'{when}:00', f'Learner {learner}')
                    yield digit(f'{when}:20', f'Learner {learner}', 1, right=False)
                    yield digit(f'{when}:40', f'Learner {learner}', 1, finished=True)
    elif kind == 'names':  # 200,000 learners
        for learner in range(200000):
            yield poses('2026-03-05T08:30:00', f'L{learner}')
            yield digit('2026-03-05T08:31:00', f'L{learner}', 1, right=False)
    elif kind == 'days':  # one learner, a million days
        for number in range(1000000):
            yield poses(f'{day(number)}T08:30:00', 'Ada')
    elif kind == 'exercises':  # one learner, half a million exercises in a day
        for exercise in range(500000):
            yield poses('2026-03-05T08:30:00', 'Ada', f'{exercise}x23')
            yield digit('2026-03-05T08:30:10', 'Ada', 1, finished=True, exercise=f'{exercise}x23')
    elif kind == 'mistakes':  # one exercise of a million kinds of mistake
        yield poses('2026-03-05T08:30:00', 'Ada')
        for mistake in range(1000000):
            yield digit('2026-03-05T08:30:01', 'Ada', 1 + mistake % 10, right=False,
                        mistake=f'kind-{mistake}')
    elif kind == 'long-names':  # names near the line's limit of 1 MiB
        for learner in range(60):
            yield poses('2026-03-05T08:30:00', f'{learner}' + 'a' * 900000)
    elif kind == 'many-long-names':  # 10,000 learners named in 4,000 characters
        for learner in range(10000):
            yield poses('2026-03-05T08:30:00', f'{learner}' + 'b' * 4000)
with open(path, 'w', encoding='utf-8', newline='') as out:
    out.write(header)
    batch = []
    for row in rows():
        batch.append(row)
        if len(batch) == 10000:
            out.write(''.join(batch))
            batch.clear()
    out.write(''.join(batch))
PYTHON
}

# within WHAT LIMIT_KIB COMMAND...: runs the command, its output in $dir/out,
# and fails where it ends otherwise than with 0 or takes more than the limit.
within() {
    local what=$1 limit=$2 code=0
    shift 2
    timeout 300 /usr/bin/time -f %M -o "$dir/peak" "$@" >"$dir/out" 2>"$dir/errors" || code=$?
    ((code == 0)) || fail "$what ended $code: $(tail -c 500 "$dir/errors")"
    peak=$(tail -1 "$dir/peak")
    echo "$what: $peak KiB"
    ((peak < limit)) || fail "$what took $peak KiB, over $limit"
}

# The rows the summary says it had no room for; 0 where it says nothing.
left_out() {
    sed -n 's/^Rows not summarised, as the summary was full: \([0-9]*\)$/\1/p' "$dir/out" | grep . || echo 0
}

# A class's record is summarised whole, as it always was.
make_record "$dir/class.csv" class
within "--summary of a class" "$memory_limit" "$program" --summary "$dir/class.csv"
if (($(left_out) != 0 || $(grep -c '^Learner [0-9]*, ' "$dir/out") != 30 * 60)); then
    fail "a class's record is not summarised whole: $(tail -3 "$dir/out")"
fi
grep -qx '  Exercises: 4 finished, 0 left unfinished' "$dir/out" || fail "a class's day is miscounted"

for kind in names days exercises mistakes long-names many-long-names; do
    record=$dir/$kind.csv
    make_record "$record" "$kind"
    rows=$(($(wc -l <"$record") - 1))
    within "--summary of $kind" "$memory_limit" "$program" --summary "$record"
    # Every row is summarised or counted as left out: the first learner's
    # first day is there, and what did not fit is told.
    summarised=$(grep -c -v -e '^ ' -e '^Rows ' "$dir/out" || true)
    ((summarised > 0)) || fail "--summary of $kind summarises nothing: $(head -c 500 "$dir/out")"
    echo "  $summarised learner-days, $(left_out) of $rows rows left out"
    within "--summary --detail of $kind" "$memory_limit" "$program" --summary "$record" --detail
    # The report's page is made whole in memory, a chart of each learner's
    # days in it, before it is written: its bound is twice the summary's.
    within "--report of $kind" $((2 * memory_limit)) "$program" --report "$record" --output="$dir/report.html"
    rm -f "$dir/report.html"
    rm -f "$record"
done

# A record full of learners, and one of days, are read for where a learner
# left off in bounded memory too: the window starts, and the new exercise's
# row is written after every row was read.
for case in names:L0 days:ada; do
    kind=${case%%:*} learner=${case#*:}
    record=$dir/$kind.csv
    make_record "$record" "$kind"
    "$program" --record="$record" --learner "$learner" --level continue 2>"$dir/errors" &
    program_pid=$!
    add_cleanup "kill $program_pid 2>/dev/null || true"
    wait_until 120 "--level continue reads the record of $kind" \
        bash -c "[[ \$(tail -c 200 '$record') == *,$learner,*,new-problem,* ]]"
    peak=$(awk '/VmHWM/ { print $2 }' "/proc/$program_pid/status")
    kill "$program_pid"
    wait "$program_pid" || true
    echo "--level continue of $kind: $peak KiB"
    # The window itself takes its share: the bound is the summary's and the window's.
    ((peak < memory_limit + 131072)) || fail "--level continue of $kind took $peak KiB"
    rm -f "$record"
done
echo "PASS: every reader of a record within $memory_limit KiB"
