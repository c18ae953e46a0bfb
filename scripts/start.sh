#!/usr/bin/env bash
# Installs what building and running need, builds the program alone and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh build
# The tests need more packages (scripts/test.sh installs them); they stay out of this build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build --target wexo4
exec build/wexo4 "$@"
