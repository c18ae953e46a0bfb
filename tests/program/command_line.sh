#!/usr/bin/env bash
# Runs the real program with each row's arguments, with and without a display,
# and checks its exit code and the first line it prints, and on which stream.
# A row that opens the window checks that it maps and quits it with Alt+Q; Qt's
# own options must open it as before.
# Usage: command_line.sh PROGRAM
set -euo pipefail

program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"
start_test_display
display=$DISPLAY

# name | display (x11 or none) | locale | arguments | exit code | stream | first line
# A row whose stream is "window" expects the window and prints nothing.
# shellcheck disable=SC1111 # the German message's quotes are its own
rows=(
    "help|none|C.UTF-8|--help|0|out|Usage: wexo4 [OPTION]..."
    "help on X|x11|C.UTF-8|--help|0|out|Usage: wexo4 [OPTION]..."
    "short help|none|C.UTF-8|-h|0|out|Usage: wexo4 [OPTION]..."
    "version|none|C.UTF-8|--version|0|out|wexo4 1.0.0"
    "version on X|x11|C.UTF-8|--version|0|out|wexo4 1.0.0"
    "help in German|none|de_DE.UTF-8|--help|0|out|Aufruf: wexo4 [OPTION]..."
    "version in Polish|none|pl_PL.UTF-8|--version|0|out|wexo4 1.0.0"
    "unknown option|none|C.UTF-8|--bogus|2|err|wexo4: unknown option '--bogus'"
    "unknown option on X|x11|C.UTF-8|--bogus|2|err|wexo4: unknown option '--bogus'"
    "file name|none|C.UTF-8|file.txt|2|err|wexo4: unexpected argument 'file.txt'"
    "file name on X|x11|C.UTF-8|file.txt|2|err|wexo4: unexpected argument 'file.txt'"
    "misuse before help|none|C.UTF-8|--help file.txt|2|err|wexo4: unexpected argument 'file.txt'"
    "option without its value|none|C.UTF-8|-style|2|err|wexo4: unknown option '-style'"
    "Qt's option then help|none|C.UTF-8|-style fusion --help|0|out|Usage: wexo4 [OPTION]..."
    "unknown option in French|none|fr_FR.UTF-8|-x|2|err|wexo4 : option inconnue « -x »"
    "Qt's style|x11|C.UTF-8|-style fusion|0|window|"
    "Qt's style joined|x11|C.UTF-8|--style=fusion -reverse|0|window|"
    "Qt's display|none|C.UTF-8|-display $display -qwindowgeometry +10+10|0|window|"
    "size 5x1|none|C.UTF-8|--size 5x1|2|err|wexo4: invalid value '5x1' for --size: give 2x1, 2x2, 3x1, 3x2, 3x3, 4x1, 4x2 or 4x3"
    "size 2x3 on X|x11|C.UTF-8|--size 2x3|2|err|wexo4: invalid value '2x3' for --size: give 2x1, 2x2, 3x1, 3x2, 3x3, 4x1, 4x2 or 4x3"
    "size 3x|none|C.UTF-8|--size=3x|2|err|wexo4: invalid value '3x' for --size: give 2x1, 2x2, 3x1, 3x2, 3x3, 4x1, 4x2 or 4x3"
    "level 0|none|C.UTF-8|--level 0|2|err|wexo4: invalid value '0' for --level: give a number from 1 to 10, or continue"
    "level 11 on X|x11|C.UTF-8|--level 11|2|err|wexo4: invalid value '11' for --level: give a number from 1 to 10, or continue"
    "level x|none|C.UTF-8|--level x|2|err|wexo4: invalid value 'x' for --level: give a number from 1 to 10, or continue"
    "size and level|none|C.UTF-8|--size 3x2 --level 2|2|err|wexo4: '--size' and '--level' cannot be used together"
    "carries without size|none|C.UTF-8|--carries none|2|err|wexo4: '--carries' works only together with '--size'"
    "detail without summary|none|C.UTF-8|--detail|2|err|wexo4: '--detail' works only together with '--summary'"
    "continue without record|none|C.UTF-8|--level continue|2|err|wexo4: '--level continue' works only together with '--record'"
    "bad level in German|none|de_DE.UTF-8|--level 0|2|err|wexo4: ungültiger Wert „0“ für --level: eine Zahl von 1 bis 10 oder continue angeben"
    "practise by levels|x11|C.UTF-8|--level 1|0|window|"
    "practise one size|x11|C.UTF-8|--size 4x3 --carries many|0|window|"
)

run_row() {
    local name=$1 where=$2 locale=$3 arguments=$4 code=$5 stream=$6 line=$7 out err status=0
    local -a environment=(env -u DISPLAY LANG="$locale" LC_ALL="$locale" QT_QPA_PLATFORM=xcb)
    [[ $where == x11 ]] && environment+=(DISPLAY="$display")
    out=$(mktemp)
    err=$(mktemp)
    if [[ $stream == window ]]; then
        # shellcheck disable=SC2086 # the row's arguments are words
        "${environment[@]}" "$program" $arguments >"$out" 2>"$err" &
        program_pid=$!
        local window
        window=$(window_of "$program_pid") || fail "$name: no window mapped"
        DISPLAY=$display xdotool windowfocus --sync "$window" key --clearmodifiers alt+q
        timeout 10 tail --pid="$program_pid" -f /dev/null || fail "$name: Alt+Q did not end the program"
        wait "$program_pid" || status=$?
        program_pid=
    else
        # shellcheck disable=SC2086
        timeout 20 "${environment[@]}" "$program" $arguments >"$out" 2>"$err" || status=$?
    fi
    ((status == code)) || fail "$name: exit code $status, not $code; it printed: $(cat "$out" "$err")"
    case $stream in
        out) [[ ! -s $err && $(head -1 "$out") == "$line" ]] ||
            fail "$name: expected \"$line\" on standard output alone, got: $(cat "$out") / $(cat "$err")" ;;
        err) [[ ! -s $out && $(head -1 "$err") == "$line" ]] ||
            fail "$name: expected \"$line\" on standard error alone, got: $(cat "$out") / $(cat "$err")" ;;
        window) ! grep -q 'Usage:' "$out" "$err" || fail "$name: printed the usage" ;;
    esac
    rm -f "$out" "$err"
    echo "ok: $name"
}

# An answer that cannot be written ends with exit code 1, as in the GNU
# tools, and says why on standard error while that can be written.
# name | arguments | where the answer's stream goes (full, closed) | stream | reason
unwritable=(
    "help to a full device|--help|full|out|No space left on device"
    "version to a full device|--version|full|out|No space left on device"
    "help to a closed output|--help|closed|out|Bad file descriptor"
    "version to a closed output|--version|closed|out|Bad file descriptor"
    "usage to a full device|--bogus|full|err|"
    "usage to a closed error stream|--level 0|closed|err|"
)

check_unwritable() {
    local name=$1 arguments=$2 where=$3 stream=$4 reason=$5 err status=0
    local -a environment=(env -u DISPLAY LANG=C.UTF-8 LC_ALL=C.UTF-8)
    err=$(mktemp)
    # shellcheck disable=SC2086 # the row's arguments are words
    case $where/$stream in
        full/out) timeout 20 "${environment[@]}" "$program" $arguments >/dev/full 2>"$err" || status=$? ;;
        closed/out) timeout 20 "${environment[@]}" "$program" $arguments >&- 2>"$err" || status=$? ;;
        full/err) timeout 20 "${environment[@]}" "$program" $arguments 2>/dev/full || status=$? ;;
        closed/err) timeout 20 "${environment[@]}" "$program" $arguments 2>&- || status=$? ;;
    esac
    ((status == 1)) || fail "$name: exit code $status, not 1"
    if [[ -n $reason ]]; then
        [[ $(cat "$err") == "wexo4: write error: $reason" ]] ||
            fail "$name: expected the reason on standard error, got: $(cat "$err")"
    fi
    rm -f "$err"
    echo "ok: $name"
}

for row in "${rows[@]}"; do
    IFS='|' read -r name where locale arguments code stream line <<<"$row"
    run_row "$name" "$where" "$locale" "$arguments" "$code" "$stream" "$line"
done
for row in "${unwritable[@]}"; do
    IFS='|' read -r name arguments where stream reason <<<"$row"
    check_unwritable "$name" "$arguments" "$where" "$stream" "$reason"
done
echo "PASS: $((${#rows[@]} + ${#unwritable[@]})) command lines"
