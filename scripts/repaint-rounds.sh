#!/usr/bin/env bash
# Runs repaint-latency.sh on several programs side by side: round by round,
# each program in turn (in the opposite order every other round, so that
# neither always runs first), and then gives for each program, zoom and key
# the median and the 99th percentile of all its rounds' acts, and each
# program's median of Alt+N against the first program's.
# Usage: repaint-rounds.sh ROUNDS ACTS PROGRAM [PROGRAM...]
#   PROGRAM: as repaint-latency.sh takes it ("build/wexo4 --size 4x3").
#   REPAINT_ZOOMS: as repaint-latency.sh takes it.
set -euo pipefail

rounds=$1
acts=$2
shift 2
programs=("$@")
here=$(dirname "${BASH_SOURCE[0]}")
times=$(mktemp -d)
trap 'rm -rf "$times"' EXIT

for ((round = 1; round <= rounds; ++round)); do
    order=$(seq 0 $((${#programs[@]} - 1)))
    ((round % 2 == 1)) || order=$(seq $((${#programs[@]} - 1)) -1 0)
    for index in $order; do
        mkdir -p "$times/$index"
        echo "round $round: ${programs[index]}" >&2
        REPAINT_TIMES="$times/$index" bash "$here/repaint-latency.sh" "${programs[index]}" "$acts" >/dev/null
    done
done

REPAINT_ZOOMS=${REPAINT_ZOOMS:-100 400} /usr/bin/python3 - "$times" "${programs[@]}" <<'PYTHON'
import os
import pathlib
import statistics
import sys

folder, programs = pathlib.Path(sys.argv[1]), sys.argv[2:]


def times(index, zoom, key):
    text = (folder / str(index) / f"{zoom}-{key}.txt").read_text(encoding="utf-8")
    return sorted(float(line) for line in text.split())


def percentile(ordered, share):
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


print("| program | zoom | key | acts | median | 99th pct. | Alt+N median / first's |")
print("|---|---|---|---|---|---|---|")
for zoom in os.environ["REPAINT_ZOOMS"].split():
    first = statistics.median(times(0, zoom, "Alt_L+n"))
    for index, program in enumerate(programs):
        for key in ("Alt_L+n", "Tab", "7"):
            acts = times(index, zoom, key)
            median = statistics.median(acts)
            ratio = f"{median / first:.2f}" if key == "Alt_L+n" else ""
            print(f"| {program} | {zoom} % | {key} | {len(acts)} | {median:.2f} ms "
                  f"| {percentile(acts, 0.99):.2f} ms | {ratio} |")
PYTHON
