#!/usr/bin/env bash
# Counts the instructions one call of the tutor costs in each benchmark, under
# callgrind: unlike timings, the counts repeat from run to run and machine to
# machine. Builds the benchmarks as scripts/bench.sh does, which also installs
# valgrind with the rest of the project's packages.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/bench.sh --benchmark_list_tests >/dev/null
profiles=$(mktemp -d)
trap 'rm -rf "$profiles"' EXIT

# Prints the calls of a function and the instructions spent in them,
# inclusive, summed over all its callers.
calls_and_instructions() {
    callgrind_annotate --threshold=100 --inclusive=yes --tree=caller "$1" | awk -v fn="$2(" '
        /^ *$/ { calls = 0; next }
        /^ *[0-9,]+ .*< / {
            if (match($0, /\(([0-9,]+)x\)/)) {
                n = substr($0, RSTART + 1, RLENGTH - 3); gsub(",", "", n); calls += n
            }
            next
        }
        /^ *[0-9,]+ .*\* / && index($0, fn) {
            ir = $1; gsub(",", "", ir); print calls, ir; exit
        }'
}

measure() {
    local benchmark=$1 function=$2 per=${3:-}
    local profile="$profiles/$benchmark"
    valgrind --tool=callgrind --callgrind-out-file="$profile" build-bench/bench/bench_tutor \
        --benchmark_filter="^$benchmark\$" --benchmark_min_time=0.01 >/dev/null 2>&1
    read -r calls instructions < <(calls_and_instructions "$profile" "tutor::Tutor::$function")
    # A benchmark poses its first exercise before timing starts, so an exhausted
    # cycle is counted by the two reports each one shows.
    if [[ -n $per ]]; then
        read -r calls _ < <(calls_and_instructions "$profile" "$per")
        calls=$((calls / 2))
    fi
    printf '%-22s %-12s %12d instructions per call (%d calls)\n' \
        "$benchmark" "$function" $((instructions / calls)) "$calls"
}

measure MakeProblem MakeProblem
measure ExhaustedCycle MakeProblem fakes::FakeWindow::ShowMessage
measure ClickOnWrongBox Edit8Click
measure ClickOnRightBox Edit8Click
measure WrongDigitTyped Edit6Change
measure RightDigitTyped Edit6Change
measure MegabytePasteJudged Edit6Change
