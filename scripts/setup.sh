#!/usr/bin/env bash
# Installs the Debian packages that are not yet installed: with `build`, those that building and
# running the program need (packages-build.txt); without, those and the ones the tests, the checks
# and the benchmarks need (packages.txt), and then fetches the fonts the program's tests lay the
# window out with (tests/program/fetch_fonts.sh). Runs apt-get as root, or through sudo for a user
# who has it.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

mode=${1:-all}
lists=("$repo/scripts/packages-build.txt")
case $mode in
    build) ;;
    all) lists+=("$repo/scripts/packages.txt") ;;
    *)
        echo "usage: $0 [build]" >&2
        exit 2
        ;;
esac

install_missing() {
    mapfile -t wanted < <(cat "${lists[@]}" | grep -v '^\s*\(#\|$\)')
    missing=()
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0

    as_root=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}" >&2
            echo "Installing them needs root: run this as root (su -), or install sudo." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

install_missing
if [[ $mode == all ]]; then
    bash "$repo/tests/program/fetch_fonts.sh" "$repo/.cache/test-fonts" >/dev/null
fi
