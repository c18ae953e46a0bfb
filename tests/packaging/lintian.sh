#!/usr/bin/env bash
# Runs lintian on the Debian package: any error or warning fails; the rest is shown.
# Usage: lintian.sh PACKAGE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need lintian

status=0
report=$(lintian --display-info --pedantic --fail-on error,warning "$1"/wexo4_*.deb 2>&1) || status=$?
report=$(grep -v '^running with root privileges' <<<"$report" || true)
[[ -z $report ]] || echo "$report"
((status == 0)) || fail "lintian exit code $status"
! grep -q '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"
echo "PASS: lintian has no error or warning"
