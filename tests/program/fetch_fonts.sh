#!/usr/bin/env bash
# Fetches the fonts the program-level tests lay the window out with, once, into
# a folder of the build: Noto Sans (13-pixel text 18 pixels high) and
# Cantarell (16 pixels high, the layout's own text height). They are unpacked
# from Debian's packages rather than installed, so the machine's default font
# stays as the other tests expect it. A failed download is no failure here:
# the tests that need a font skip and say so.
# Usage: fetch_fonts.sh FOLDER
set -euo pipefail

folder=$1
mkdir -p "$folder"
exec 9>"$folder/.lock"
flock 9
[[ -f $folder/complete ]] && { echo "fonts already in $folder"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && timeout 90 apt-get download -o Acquire::Retries=1 fonts-noto-core fonts-cantarell) \
    >"$work/log" 2>&1; then
    echo "could not download the fonts (the tests that need them will skip):" >&2
    tail -3 "$work/log" >&2
    exit 0
fi
for package in "$work"/*.deb; do
    dpkg -x "$package" "$work/tree"
done
mkdir -p "$folder/noto" "$folder/cantarell"
cp "$work"/tree/usr/share/fonts/truetype/noto/NotoSans-{Regular,Bold}.ttf "$folder/noto/"
cp "$work"/tree/usr/share/fonts/opentype/cantarell/Cantarell-{Regular,Bold}.otf "$folder/cantarell/"
touch "$folder/complete"
echo "fonts unpacked into $folder"
