#!/usr/bin/env bash
# Sets up, builds, checks the formatting and runs clang-tidy over every source (any finding
# fails), then runs every test: once in the plain build, then once more with AddressSanitizer and
# UndefinedBehaviorSanitizer watching.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXO4_WERROR=ON -DBUILD_TESTING=ON
cmake --build build
bash scripts/lint.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXO4_WERROR=ON -DBUILD_TESTING=ON \
    -DWEXO4_SANITIZE=ON
cmake --build build-sanitize
# The window storm plays half its actions here, where every one costs more.
WEXO4_MONKEY_ACTIONS=12000 LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp" ctest --test-dir build-sanitize --output-on-failure \
    --parallel "$(nproc)"
