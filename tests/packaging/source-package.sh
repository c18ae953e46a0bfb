#!/usr/bin/env bash
# Builds the source tarball and checks that it holds the source tree and nothing else: no build
# folder, no git data, and, in a git checkout, exactly the files git does not ignore.
# Usage: source-package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out=$(mktemp -d)
add_cleanup 'rm -rf "$out"'
cpack --config "$1/CPackSourceConfig.cmake" -B "$out" >"$out/log" 2>&1 || fail "cpack failed:"$'\n'"$(cat "$out/log")"
tarballs=("$out"/*.tar.xz)
if ((${#tarballs[@]} != 1)) || [[ ! -f ${tarballs[0]} ]]; then
    fail "cpack made no single .tar.xz: $(ls "$out")"
fi
entries=$(tar -tJf "${tarballs[0]}" | grep -v '/$' | sed 's|^[^/]*/||' | sort)

stray=$(grep -E '^(build[^/]*|\.git)(/|$)|(^|/)compile_commands\.json$' <<<"$entries" || true)
[[ -z $stray ]] || fail "the tarball holds build or git files:"$'\n'"$(head <<<"$stray")"

if command -v git >/dev/null && git -C "$2" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    tree=$(cd "$2" && git ls-files --cached --others --exclude-standard | while read -r file; do
        [[ -e $file ]] && echo "$file"
    done | sort)
    difference=$(diff <(echo "$tree") <(echo "$entries")) ||
        fail "the tarball differs from the tree (< tree only, > tarball only):"$'\n'"$difference"
fi
echo "PASS: ${tarballs[0]##*/} holds the $(wc -l <<<"$entries") files of the tree"
