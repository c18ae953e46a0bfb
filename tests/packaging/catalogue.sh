#!/usr/bin/env bash
# Composes a software catalogue from a staged install, as a distribution does for its software
# centre, and checks that it lists the program with its icon and without any issue.
# Usage: catalogue.sh BUILD_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need appstreamcli /usr/libexec/appstreamcli-compose

work=$(mktemp -d)
add_cleanup 'rm -rf "$work"'
stage_install "$1" "$work/stage"
report=$(appstreamcli compose --no-net --no-color --print-report=full --origin=wexo4 \
    --result-root="$work/catalogue" "$work/stage" 2>&1) || fail "appstreamcli compose failed:"$'\n'"$report"
issues=$(grep -vE '^(Processing directory|Composing metadata|Success!)' <<<"$report" || true)
[[ -z $issues ]] || fail "appstreamcli compose reports:"$'\n'"$issues"

catalogue=$(zcat "$work/catalogue/usr/share/swcatalog/xml/wexo4.xml.gz")
for expected in '<id>org.wexo4.wexo4</id>' \
    '<launchable type="desktop-id">org.wexo4.wexo4.desktop</launchable>' \
    '<icon type="cached" width="64" height="64">org.wexo4.wexo4.png</icon>'; do
    grep -qF "$expected" <<<"$catalogue" || fail "the catalogue lacks $expected:"$'\n'"$catalogue"
done
echo "PASS: the catalogue lists org.wexo4.wexo4 with its icon"
