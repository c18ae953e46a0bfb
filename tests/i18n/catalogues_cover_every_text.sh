#!/usr/bin/env bash
# Runs lupdate over the sources into copies of the catalogues and fails if any
# copy then holds a text still to translate or one the sources no longer have.
# Usage: catalogues_cover_every_text.sh LUPDATE OPTIONS SOURCES CATALOGUES
# (each of the last three a CMake list, separated by semicolons)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"

lupdate=$1
IFS=';' read -ra options <<<"$2"
IFS=';' read -ra sources <<<"$3"
IFS=';' read -ra catalogues <<<"$4"

copies=$(mktemp -d)
add_cleanup 'rm -rf "$copies"'
for catalogue in "${catalogues[@]}"; do
    cp "$catalogue" "$copies/"
done
"$lupdate" "${options[@]}" "${sources[@]}" -ts "$copies"/*.ts >"$copies/lupdate.log" 2>&1 ||
    fail "lupdate failed:"$'\n'"$(cat "$copies/lupdate.log")"

stale=()
for copy in "$copies"/*.ts; do
    if grep -q 'type="\(unfinished\|vanished\|obsolete\)"' "$copy"; then
        echo "$(basename "$copy") is not up to date with the sources:"
        grep -B2 'type="\(unfinished\|vanished\|obsolete\)"' "$copy" | grep '<source>'
        stale+=("$(basename "$copy")")
    fi
done
((${#stale[@]} == 0)) || fail "catalogues not up to date with the sources: ${stale[*]}"
echo "PASS: ${#catalogues[@]} catalogues cover every text of ${#sources[@]} sources"
