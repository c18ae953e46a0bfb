#!/usr/bin/env bash
# Checks formatting and runs clang-tidy over the project's own sources, in
# parallel, using the compile commands of the build in ./build. Any finding
# fails: .clang-tidy makes every warning an error.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"

# Configured with the tests, whatever the build folder had: clang-tidy sees
# only what the compile commands name.
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON >/dev/null
cmake --build build
run-clang-tidy -quiet -j "$(nproc)" -p build "$(pwd)/(tutor|language|cli|record|platform|window|tests|bench)/.*\.cpp$|$(pwd)/main\.cpp$"
