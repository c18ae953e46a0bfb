#!/usr/bin/env bash
# Builds the tutor's benchmarks optimised, in their own build directory, and
# runs them. Arguments go to Google Benchmark, e.g. --benchmark_filter=Click.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target bench_tutor
build-bench/bench/bench_tutor "$@"
