#!/usr/bin/env bash
# Builds the Debian package from the build tree into OUTPUT_DIR, for the checks that read it.
# Usage: package.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need dpkg-deb

rm -rf "$2"
cpack --config "$1/CPackConfig.cmake" -B "$2" >"$2.log" 2>&1 || fail "cpack failed:"$'\n'"$(cat "$2.log")"
ls "$2"/wexo4_*.deb
