#!/usr/bin/env bash
# Measures how long the program takes from exec until its window is mapped
# on a virtual X display (Xvfb), as xdotool sees it, over a number of runs.
# xdotool's own --sync waits half a second between looks, so the script looks
# itself, as fast as xdotool starts (a few milliseconds).
# Usage: startup-time.sh PROGRAM [RUNS]
set -euo pipefail

program=$1
runs=${2:-20}
caption='wexo4- Long Multiplication    ver 21Dec96'

source "$(dirname "${BASH_SOURCE[0]}")/../tests/program/xvfb.sh"
xvfb_pid=
trap '[[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null' EXIT
start_xvfb || { echo "Xvfb did not start" >&2; exit 1; }

times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
    pid=$!
    until xdotool search --onlyvisible --name "^${caption}\$" >/dev/null; do
        (($(date +%s%N) - start < 20000000000)) || { echo "no window after 20 s" >&2; exit 1; }
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    times+=($(((end - start) / 1000000)))
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    printf "runs %d: min %d ms, median %d ms, max %d ms\n", NR, t[1], t[int((NR + 1) / 2)], t[NR] }'
