#!/usr/bin/env bash
# The real program on virtual X displays of several depths: on an 8-bit
# display, which Qt opens but cannot paint on, it ends before any paint with
# exit code 1 and a message that says why; on 15, 16 and 24 bits it runs.
# Usage: display_depth.sh PROGRAM
set -euo pipefail

program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/testlib.sh"
need Xvfb xdotool

summary=()
for depth in 8 15 16 24; do
    start_test_display "1024x768x$depth"
    errors=$(mktemp)
    add_cleanup "rm -f $errors"
    if ((depth == 8)); then
        status=0
        QT_QPA_PLATFORM=xcb timeout 20 "$program" 2>"$errors" || status=$?
        ((status == 1)) || fail "on an 8-bit display the program ended with $status: $(cat "$errors")"
        grep -q '^wexo4: the display cannot be drawn on at 8 bits' "$errors" ||
            fail "on an 8-bit display the program did not say why: $(cat "$errors")"
        ! grep -q 'Painter\|engine == 0' "$errors" || fail "the program painted first: $(cat "$errors")"
        summary+=("8 bits: exit 1")
    else
        quiet_program=1 start_program "$program"
        kill "$program_pid"
        wait "$program_pid" || true
        program_pid=
        summary+=("$depth bits: a window")
    fi
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
done
echo "PASS: ${summary[*]}"
