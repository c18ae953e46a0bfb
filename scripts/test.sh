#!/usr/bin/env bash
# Sets up, builds, checks the formatting and runs clang-tidy over every source (any finding
# fails), then runs every test: once in the plain build, then once more with AddressSanitizer and
# UndefinedBehaviorSanitizer watching. A skipped test fails the run, naming the tool it missed,
# unless WEXO4_ALLOW_SKIPS=1 allows skips; the run ends with the slowest tests of each build, the
# total and, where skips were allowed, what did not run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

verdicts=()
# run_suite BUILD [VARIABLE=VALUE...]: runs the build's tests through ctest with those variables
# set, then judges what was skipped and times them; the verdict is kept for the end of the run.
run_suite() {
    local build=$1 report start status=0 verdict allow=()
    shift
    [[ ${WEXO4_ALLOW_SKIPS:-0} != 1 ]] || allow=(--allow-skips)
    report=$(pwd)/$build/ctest-junit.xml
    start=${EPOCHREALTIME//[!0-9]/}
    # The whole output of every test goes into the report, where its skips are read.
    env "$@" ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --output-junit "$report" \
        --test-output-size-passed 1048576 --test-output-size-failed 1048576 || status=$?
    verdict=$(python3 tests/support/ctest_verdict.py "$report" $((${EPOCHREALTIME//[!0-9]/} - start)) \
        "${allow[@]}") || status=1
    verdicts+=("== $build"$'\n'"$verdict")
    if ((status != 0)); then
        printf '%s\n' "${verdicts[@]}"
        exit "$status"
    fi
}

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXO4_WERROR=ON -DBUILD_TESTING=ON
cmake --build build
bash scripts/lint.sh
run_suite build

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXO4_WERROR=ON -DBUILD_TESTING=ON \
    -DWEXO4_SANITIZE=ON
cmake --build build-sanitize
# The window storm plays half its actions here, where every one costs more.
run_suite build-sanitize WEXO4_MONKEY_ACTIONS=12000 LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp"
printf '%s\n' "${verdicts[@]}"
