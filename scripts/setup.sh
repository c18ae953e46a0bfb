#!/usr/bin/env bash
# Installs the Debian packages the project needs, then fetches
# the fonts the program's tests lay the window out with (tests/program/fetch_fonts.sh).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the Debian packages listed in packages.txt that are not yet installed.
install_missing() {
    packages_file="$repo/scripts/packages.txt"
    mapfile -t wanted < <(grep -v '^\s*\(#\|$\)' "$packages_file")

    missing=()
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0

    as_root=()
    [[ $(id -u) -ne 0 ]] && as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_missing
bash "$repo/tests/program/fetch_fonts.sh" "$repo/.cache/test-fonts" >/dev/null
