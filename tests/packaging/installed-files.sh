#!/usr/bin/env bash
# Compares the files that an install puts in place with the list in the README, both ways.
# Usage: installed-files.sh README staged BUILD_DIR   (installed with the prefix /usr)
#        installed-files.sh README package PACKAGE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

readme=$1
kind=$2
# The README lists each file as "- `/usr/...`"; the ones only the package carries say so.
listed() {
    local items
    items=$(grep -E '^- `/usr/[^`]+`' "$readme") || fail "$readme lists no installed file"
    [[ $kind == package ]] || items=$(grep -v 'Debian package only' <<<"$items")
    sed -E 's/^- `([^`]+)`.*/\1/' <<<"$items" | sort
}

case $kind in
staged)
    stage=$(mktemp -d)
    add_cleanup 'rm -rf "$stage"'
    stage_install "$3" "$stage"
    installed=$(cd "$stage" && find . ! -type d | sed 's/^\.//' | sort)
    ;;
package)
    need dpkg-deb
    installed=$(dpkg-deb --fsys-tarfile "$3"/wexo4_*.deb | tar -t | grep -v '/$' | sed 's/^\.//' | sort)
    ;;
*) fail "unknown kind $kind" ;;
esac

difference=$(diff <(listed) <(echo "$installed")) ||
    fail "the $kind files differ from the README's list (< listed only, > installed only):"$'\n'"$difference"
echo "PASS: the $kind files are the $(listed | wc -l) the README lists"
