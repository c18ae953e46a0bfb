#!/usr/bin/env bash
# Configures the tree as a distribution builds it, with -DBUILD_TESTING=OFF, and checks that the
# build then makes the program and its data alone: no test or benchmark target, and none of the
# test tools looked for (a packager need not have them).
# Usage: program-only.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need ninja

build=$(mktemp -d)
add_cleanup 'rm -rf "$build"'
cmake -S "$1" -B "$build" -G Ninja -DBUILD_TESTING=OFF >"$build/configure.log" 2>&1 ||
    fail "configuring without the tests failed:"$'\n'"$(cat "$build/configure.log")"

linked=$(ninja -C "$build" -t targets all | sed -nE 's/^([^:]+): CXX_[A-Z_]+_LINKER_.*/\1/p' | sort)
expected=$(printf '%s\n' cli/libwexo4_cli.a language/libwexo4_language.a platform/libwexo4_platform.a record/libwexo4_record.a tutor/libtutor.a wexo4 window/libwexo4_window.a)
[[ $linked == "$expected" ]] || fail "without the tests the build links:"$'\n'"$linked"
stray=$(ninja -C "$build" -t targets all | grep -E '^(tests|bench)/' || true)
[[ -z $stray ]] || fail "without the tests the build still has:"$'\n'"$(head <<<"$stray")"
tools=$(grep -E '^(Qt6Test|benchmark|VALGRIND)[_:A-Za-z]*=' "$build/CMakeCache.txt" || true)
[[ -z $tools ]] || fail "without the tests the build still looks for:"$'\n'"$tools"
echo "PASS: without the tests the build links only $(tr '\n' ' ' <<<"$linked")"
