#!/usr/bin/env bash
# Fetches the fonts the program-level tests lay the window out with, once, into
# a folder (the checkout's .cache/test-fonts, unless told): Noto Sans (13-pixel text 18 pixels high) and
# Cantarell (16 pixels high, the layout's own text height). They are unpacked
# from Debian's packages rather than installed, so the machine's default font
# stays as the other tests expect it. The set-up runs it (scripts/setup.sh),
# and so does the program_fonts test before the tests that need a font; a
# failed download fails both, rather than leave those tests without a font.
# Usage: fetch_fonts.sh FOLDER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"

folder=$1
fonts=(noto/NotoSans-{Regular,Bold}.ttf cantarell/Cantarell-{Regular,Bold}.otf)
mkdir -p "$folder"
exec 9>"$folder/.lock"
flock 9
have_all() {
    local font
    for font in "${fonts[@]}"; do
        [[ -f $folder/$font ]] || return 1
    done
}
have_all && { echo "fonts already in $folder"; exit 0; }

work=$(mktemp -d)
add_cleanup 'rm -rf "$work"'
(cd "$work" && timeout 90 apt-get download -o Acquire::Retries=1 fonts-noto-core fonts-cantarell) \
    >"$work/log" 2>&1 || fail "could not download the fonts:"$'\n'"$(tail -3 "$work/log")"
for package in "$work"/*.deb; do
    dpkg -x "$package" "$work/tree"
done
mkdir -p "$folder/noto" "$folder/cantarell"
cp "$work"/tree/usr/share/fonts/truetype/noto/NotoSans-{Regular,Bold}.ttf "$folder/noto/"
cp "$work"/tree/usr/share/fonts/opentype/cantarell/Cantarell-{Regular,Bold}.otf "$folder/cantarell/"
have_all || fail "the packages lack some of the fonts ${fonts[*]}"
echo "fonts unpacked into $folder"
