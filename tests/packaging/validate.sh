#!/usr/bin/env bash
# Checks one file shipped for the desktop with the validator the distributions use.
# Usage: validate.sh desktop-entry|metainfo|manual-page FILE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

kind=$1
file=$2
case $kind in
desktop-entry)
    need desktop-file-validate
    # Hints and warnings come with exit code 0, so anything it prints counts.
    output=$(desktop-file-validate "$file" 2>&1) || true
    [[ -z $output ]] || fail "desktop-file-validate complains:"$'\n'"$output"
    ;;
metainfo)
    need appstreamcli
    output=$(appstreamcli validate --pedantic --no-net "$file" 2>&1) ||
        fail "appstreamcli rejects $file:"$'\n'"$output"
    # It reports pedantic notes without failing, so any line but its verdict counts.
    [[ $output == "✔ Validation was successful." ]] || fail "appstreamcli notes:"$'\n'"$output"
    ;;
manual-page)
    need man
    # The way lintian reads a manual page: every groff warning is a fault.
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null) ||
        fail "man cannot format $file:"$'\n'"$warnings"
    [[ -z $warnings ]] || fail "man warns:"$'\n'"$warnings"
    ;;
*) fail "unknown kind $kind" ;;
esac
echo "PASS: $file"
