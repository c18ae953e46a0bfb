#!/usr/bin/env bash
# Checks that each committed PNG icon is what its drawing renders to now, pixel for pixel, so
# that a change to a drawing cannot ship with stale bitmaps.
# Usage: icons.sh SOURCE_DIR SIZE...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need rsvg-convert compare

source_dir=$1
shift
rendered=$(mktemp -d)
add_cleanup 'rm -rf "$rendered"'
sizes="$*"
cmake -DRSVG_CONVERT="$(command -v rsvg-convert)" -DSOURCE_DIR="$source_dir" -DOUTPUT_DIR="$rendered" \
    "-DSIZES=${sizes// /;}" -P "$source_dir/cmake/RenderIcons.cmake"
for size in "$@"; do
    committed=$source_dir/data/icons/wexo4-$size.png
    [[ $(identify -format '%wx%h' "$committed") == "${size}x$size" ]] || fail "$committed is not $size px"
    differing=$(compare -metric AE "$committed" "$rendered/wexo4-$size.png" null: 2>&1) || true
    [[ $differing == 0 ]] ||
        fail "$committed differs from its drawing in $differing pixels: run cmake --build build --target wexo4_icons"
done
echo "PASS: the icons at $sizes px match their drawings"
