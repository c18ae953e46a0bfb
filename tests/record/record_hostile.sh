#!/usr/bin/env bash
# The real program given records and surroundings that a trial of bad input
# found weak: a record at the file size limit, devices, named pipes, huge
# and sparse files, a note left at the end, a dangling link, a closed pipe
# on standard output, a learner's name with terminal escapes and no HOME.
# Each must end in a message and the right exit code, or a window that goes
# on without recording: never a signal, a hang, unbounded memory or a file
# changed. The window runs on Qt's offscreen platform: nothing here needs a
# display. MEMORY_LIMIT_KIB bounds the memory of a summary (larger under the
# sanitizers).
# Usage: record_hostile.sh PROGRAM MEMORY_LIMIT_KIB
set -euo pipefail

program=$1
memory_limit=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"
need prlimit python3
dir=$(mktemp -d)
add_cleanup "rm -rf $dir"
export XDG_DATA_HOME=$dir/data HOME=$dir/home QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
errors=$dir/stderr

# A record of the program, with ROWS rows of one learner, in FILE.
make_record() {
    python3 - "$1" "$2" <<'PYTHON'
import sys
rows = int(sys.argv[2])
header = ('\ufefftime (wexo4 record 2),local time,learner,exercise,shape,rung,step,line,column,'
          'act,entered,result,correction,finished,mistake,hint,points,score\r\n')
row = ('2026-03-05T08:30:00+01:00,2026-03-05T08:30:00,Ada,295x23,3x2,2,1,1,0,digit,5,right,,,,'
       '0,4,4\r\n')
with open(sys.argv[1], 'w', encoding='utf-8', newline='') as f:
    f.write(header)
    for start in range(0, rows, 10000):
        f.write(row * min(10000, rows - start))
PYTHON
}

# run_window ARGUMENT...: the program in the background, its errors in $errors.
run_window() {
    "$program" "$@" 2>"$errors" &
    program_pid=$!
}

said() {
    grep -qsF -- "$1" "$errors"
}

# ends_window WHAT: the window still runs, and is ended.
ends_window() {
    kill -0 "$program_pid" 2>/dev/null || fail "$1: the program ended by itself: $(cat "$errors")"
    kill "$program_pid"
    wait "$program_pid" || true
    program_pid=
}

fingerprint() {
    sha256sum "$1" | cut -d' ' -f1
}

# summary_within LIMIT_SECONDS FILE: runs --summary, its peak memory in
# $peak (KiB), its exit code in $code, its output in $dir/out and $errors.
summary_within() {
    code=0
    timeout "$1" /usr/bin/time -f %M -o "$dir/peak" "$program" --summary "$2" >"$dir/out" 2>"$errors" || code=$?
    ((code != 124)) || fail "--summary $2 took over $1 s"
    peak=$(tail -1 "$dir/peak")
    ((peak < memory_limit)) || fail "--summary $2 took $peak KiB, over $memory_limit"
}

# 1. A record already at the file size limit: the first row cannot be
# written, which is told, and the window goes on.
record=$dir/full.csv
make_record "$record" 100
before=$(fingerprint "$record")
prlimit --fsize="$(stat -c %s "$record")" "$program" --record="$record" 2>"$errors" &
program_pid=$!
wait_until 10 "a record at the size limit is told" said "Not recording to $record: the disk is full."
ends_window "a record at the size limit"
[[ $(fingerprint "$record") == "$before" ]] || fail "the record at the size limit changed"

# 2. No device, named pipe or folder is read, or waited on; huge and sparse
# files are read within bounds.
mkfifo "$dir/fifo"
mkdir "$dir/folder"
for case in "/dev/zero:it is not a file" "$dir/fifo:it is not a file" "$dir/folder:it is a folder"; do
    path=${case%%:*} reason=${case#*:}
    summary_within 10 "$path"
    ((code == 1)) && said "wexo4: cannot read $path: $reason" ||
        fail "--summary $path ended $code: $(cat "$errors")"
    # Read for the level to go on from without waiting: the refusal says why,
    # and no learner is told of no earlier practice in what cannot be read.
    run_window --record="$path" --level continue
    wait_until 10 "--record=$path --level continue goes on" said "Not recording to $path: $reason."
    ! said "No earlier practice" || fail "--record=$path --level continue tells of no earlier practice"
    ends_window "--record=$path --level continue"
    run_window --record="$path"
    wait_until 10 "--record=$path is refused" said "Not recording to $path: $reason."
    ends_window "--record=$path"
done
truncate -s 10G "$dir/sparse.csv"
summary_within 60 "$dir/sparse.csv"
((code == 1)) && said "is not a record of this program" || fail "a sparse file is summarised: $(cat "$errors")"
make_record "$dir/large.csv" 1000000
summary_within 60 "$dir/large.csv"
((code == 0)) && grep -q "^Ada, " "$dir/out" || fail "a large record is not summarised: $(cat "$errors")"
echo "--summary of $(($(stat -c %s "$dir/large.csv") / 1048576)) MiB: $peak KiB at most"
run_window --record="$dir/large.csv" --learner ada --level continue
wait_until 60 "--level continue reads a large record" \
    bash -c "[[ \$(tail -c 200 '$dir/large.csv') == *,ada,*,2,,,,new-problem,* ]]"
peak=$(awk '/VmHWM/ { print $2 }' "/proc/$program_pid/status")
ends_window "--level continue on a large record"
((peak < memory_limit + 131072)) || fail "--level continue took $peak KiB"

# 4. Whatever is foreign, even only at the end, refuses the whole file, which
# stays as it was.
whole=$dir/whole.csv
make_record "$whole" 3
for case in note nul middle blank; do
    path=$dir/$case.csv
    cp "$whole" "$path"
    case $case in
        note) printf 'checked by Mrs Smith, 2 Jan' >>"$path" ;;
        nul) head -c 4096 /dev/zero >>"$path" ;;
        middle) { head -c 3000 /dev/urandom; cat "$whole"; } >>"$path" ;;
        blank) printf '\r\n' >>"$path"; tail -n 1 "$whole" >>"$path" ;;
    esac
    before=$(fingerprint "$path")
    run_window --record="$path"
    wait_until 10 "the $case is refused" said "Not recording to $path: its line "
    ends_window "a record with a $case"
    [[ $(fingerprint "$path") == "$before" ]] || fail "the record with a $case changed"
done

# 6. A name with terminal escapes is kept as typed, and shown escaped.
record=$dir/escapes.csv
run_window --record="$record" --learner $'\e]0;owned\a\e[2J\u202eAda'
wait_until 10 "the escaping learner's first row" grep -qs "owned" "$record"
ends_window "the escaping learner"
grep -q $'\e]0;owned\a' "$record" || fail "the name is not kept as typed"
summary=$("$program" --summary "$record")
[[ $summary != *$'\e'* && $summary != *$'\a'* && $summary != *$'\u202e'* ]] ||
    fail "the summary prints the escapes"
[[ $summary == *'\x1b]0;owned\x07\x1b[2J\u202eAda, '* ]] || fail "the name is not shown escaped: $summary"
for arguments in $'--x\e]0;owned\a' $'\e[2J' $'--size=\e[2J'; do
    "$program" "$arguments" 2>"$errors" && fail "$arguments is taken"
    [[ $(cat "$errors") != *$'\e'* ]] && said '\x1b' || fail "$arguments is told raw: $(cat "$errors")"
done

# 8. Into a pipe that nobody reads: the message and exit code 1, no signal.
make_record "$dir/short.csv" 5
for arguments in --help --version "--summary $dir/short.csv"; do
    code=0
    # shellcheck disable=SC2086
    python3 - "$program" $arguments 2>"$errors" <<'PYTHON' || code=$?
import os, subprocess, sys
read, write = os.pipe()
os.close(read)
sys.exit(subprocess.run(sys.argv[1:], stdout=write).returncode)
PYTHON
    ((code == 1)) && said "wexo4: write error: " ||
        fail "$arguments into a closed pipe ended $code: $(cat "$errors")"
done

# 11. A dangling link is refused as one; nothing is made where it points.
ln -s "$dir/nowhere/none.csv" "$dir/link.csv"
run_window --record="$dir/link.csv"
wait_until 10 "the dangling link is refused" \
    said "Not recording to $dir/link.csv: it is a link to a file that does not exist."
ends_window "a dangling link"
summary_within 10 "$dir/link.csv"
said "it is a link to a file that does not exist" || fail "--summary of a dangling link: $(cat "$errors")"

# 12. Without HOME the default record is the one in the home folder that the
# user database names, never at the root.
home=$(getent passwd "$(id -u)" | cut -d: -f6)
code=0
env -u HOME -u XDG_DATA_HOME "$program" --summary >/dev/null 2>"$errors" || code=$?
if [[ -e $home/.local/share/wexo4/record.csv ]]; then
    ((code == 0)) || fail "without HOME, the record in $home is not read: $(cat "$errors")"
else
    said "cannot read $home/.local/share/wexo4/record.csv" || fail "without HOME: $(cat "$errors")"
fi
echo "PASS: no signal, hang, unbounded memory or changed file"
