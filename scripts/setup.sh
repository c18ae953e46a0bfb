#!/usr/bin/env bash
# Installs the Debian packages that are not yet installed: with `build`, those that building and
# running the program need (packages-build.txt); without, those and the ones the tests, the checks
# and the benchmarks need (packages.txt). Runs apt-get as root, or through sudo for a user who has it.
set -euo pipefail

here="$(dirname "${BASH_SOURCE[0]}")"
lists=("$here/packages-build.txt")
case "${1:-all}" in
    build) ;;
    all) lists+=("$here/packages.txt") ;;
    *)
        echo "usage: $0 [build]" >&2
        exit 2
        ;;
esac
mapfile -t wanted < <(cat "${lists[@]}" | grep -v '^\s*\(#\|$\)')

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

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
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
