#!/usr/bin/env bash
# Measures how long the program takes from exec until its window is mapped
# on a virtual X display (Xvfb), as xdotool sees it, over a number of runs.
# xdotool's own --sync waits half a second between looks, so the script looks
# itself, as fast as xdotool starts (a few milliseconds), for the window of
# the process it started.
# Usage: startup-time.sh PROGRAM [RUNS]
set -euo pipefail

program=$1
runs=${2:-20}

source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/testlib.sh"
start_test_display

times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
    program_pid=$!
    until xdotool search --onlyvisible --pid "$program_pid" >/dev/null; do
        (($(date +%s%N) - start < 20000000000)) || fail "no window after 20 s"
    done
    end=$(date +%s%N)
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    times+=($(((end - start) / 1000000)))
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    printf "runs %d: min %d ms, median %d ms, max %d ms\n", NR, t[1], t[int((NR + 1) / 2)], t[NR] }'
