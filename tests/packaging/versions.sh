#!/usr/bin/env bash
# Checks that the newest entries of the change log and of the metainfo's releases, and the
# manual page's header, are about the version being built: each is written by hand at a release.
# Usage: versions.sh SOURCE_DIR VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

data=$1/data
version=$2
newest() { grep -m1 -oP "$1" "$2" || echo "nothing"; }

changelog=$(newest '^wexo4 \(\K[^)]+' "$data/changelog")
metainfo=$(newest '<release version="\K[^"]+' "$data/org.wexo4.wexo4.metainfo.xml")
manual=$(newest '^\.TH .*"wexo4 \K[^"]+' "$data/wexo4.1")
[[ $changelog == "$version" && $metainfo == "$version" && $manual == "$version" ]] ||
    fail "version $version is built, but the change log names $changelog, the metainfo $metainfo" \
        "and the manual page $manual"
echo "PASS: the change log, the metainfo and the manual page are at $version"
