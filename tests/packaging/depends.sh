#!/usr/bin/env bash
# Checks that the Depends used without dpkg-shlibdeps names the same packages as dpkg-shlibdeps
# finds for the program: none missing, none left over.
# Usage: depends.sh PROGRAM "FALLBACK_DEPENDS"
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need dpkg-shlibdeps

program=$(realpath "$1")
names() { tr ',' '\n' | sed -E 's/^ *([^ (]+).*/\1/' | grep -v '^$' | sort; }

work=$(mktemp -d)
add_cleanup 'rm -rf "$work"'
# dpkg-shlibdeps reads the package's control file; an empty one will do.
mkdir "$work/debian"
touch "$work/debian/control"
found=$(cd "$work" && dpkg-shlibdeps -O "$program" 2>/dev/null) || fail "dpkg-shlibdeps failed on $program"
found=${found#shlibs:Depends=}

difference=$(diff <(names <<<"$found") <(names <<<"$2")) ||
    fail "the fallback Depends differs from dpkg-shlibdeps ($found):"$'\n'"$difference"
echo "PASS: the fallback names the packages of all $(names <<<"$found" | wc -l) libraries"
