#!/usr/bin/env bash
# The shapes the tests run the real program on, read by CMake from the table
# of shapes, are the shapes the program itself takes: the ones its refusal of
# a size it does not pose lists, in the same order.
# Usage: shapes_told.sh PROGRAM SHAPE...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"

program=$1
shift
refusal=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --size 0x0 2>&1 >/dev/null || true)
# "... for --size: give 2x1, 2x2, ... or 4x3"
told=$(sed -n 's/.*--size: give \(.*\)$/\1/p' <<<"$refusal" | sed 's/,\| or / /g' | xargs)
[[ -n $told ]] || fail "no sizes in the refusal of --size 0x0: $refusal"
[[ $told == "$*" ]] || fail "the program takes the sizes \"$told\", the tests run \"$*\""
echo "PASS: the tests run every size the program takes: $told"
