#!/usr/bin/env bash
# A check by hand of a record as a teacher opens it in LibreOffice Calc at a
# desktop, which the suite's headless Calc cannot show: the Text Import
# dialog that opening a CSV file brings up, the sheet after OK, and the file
# Calc writes when the record is saved back as CSV (Ctrl+S, "Use Text CSV
# Format!"). The machine keeps libreoffice-calc-nogui, as the suite and CI
# do: Debian's GUI packages of the same release are fetched with
# `apt-get download` into CACHE and unpacked there with `dpkg -x`, the
# machine's packages untouched. Calc runs under Xvfb with openbox, in a
# session bus and a profile of its own (the dialog remembers its last
# choices in the profile; a fresh one shows what a teacher first sees).
# Usage: calc-gui-check.sh RECORD FOLDER [CACHE]
#   RECORD  a record the program wrote; a copy of it is opened and saved
#   FOLDER  where it puts text-import.png (the dialog as it comes),
#           sheet.png (the sheet after OK) and saved.csv (the copy as Calc
#           saved it)
#   CACHE   where the packages go (.cache/lo-gui unless told)
# It prints what Calc changed in the file. Look at the pictures yourself: the
# character set the dialog preselects, the names in its preview and the
# sheet. DISPLAY_NUMBER=N runs Xvfb on :N rather than on a free display.
set -euo pipefail

record=$(realpath "$1")
folder=$(realpath -m "$2")
here=$(dirname "${BASH_SOURCE[0]}")
cache=$(realpath -m "${3:-$here/../.cache/lo-gui}")
packages=(libreoffice-core libreoffice-calc libreoffice-base-core libreoffice-common
    libreoffice-style-colibre ure libuno-cppu3 libuno-sal3 libuno-salhelpergcc3-3
    libuno-cppuhelpergcc3-3 libuno-purpenvhelpergcc3-3 uno-libs-private)

# Calc talks to its first copy over the session bus: one of its own.
[[ -n ${calc_gui_bus:-} ]] || exec env calc_gui_bus=1 dbus-run-session -- bash "$0" "$@"
source "$here/../tests/support/testlib.sh"
need Xvfb openbox xdotool import apt-get dpkg

# Unpacks the packages into CACHE/root once, and points the copy at itself:
# its bootstrap file and a few links name /usr/lib/libreoffice and /etc, and
# the configuration that dpkg's scripts would have copied into
# /etc/libreoffice/registry is copied there.
unpack() {
    local root=$cache/root link
    [[ -e $root/.unpacked ]] && return
    mkdir -p "$cache/debs" "$root"
    (cd "$cache/debs" && apt-get download "${packages[@]}" >/dev/null)
    for package in "$cache"/debs/*.deb; do
        dpkg -x "$package" "$root"
    done
    sed -i "s#file:///usr/lib/libreoffice#file://$root/usr/lib/libreoffice#g; \
            s#file:///etc/libreoffice#file://$root/etc/libreoffice#g" \
        "$root/usr/lib/libreoffice/program/fundamentalrc"
    while read -r link; do
        ln -sfn "$root$(readlink "$link")" "$link"
    done < <(find "$root" -type l -lname '/*')
    cp -r "$root"/usr/lib/libreoffice/share/.registry/. "$root/etc/libreoffice/registry/"
    touch "$root/.unpacked"
}

# The window whose name is exactly NAME (a pattern), once it is shown.
shown() {
    [[ -n $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) ]]
}
window_named() {
    wait_until 120 "no window \"$1\"" shown "$1"
    xdotool search --onlyvisible --name "^$1\$" | head -1
}
# Calc maps its window black and draws the sheet later: mostly white then.
sheet_drawn() {
    import -window root "$folder/sheet.png"
    (($(convert "$folder/sheet.png" -format '%[fx:mean>0.5]' info:)))
}
saved() {
    ! cmp -s "$opened" "$record"
}

unpack
mkdir -p "$folder"
opened=$folder/$(basename "$record")
cp "$record" "$opened"
if [[ -n ${DISPLAY_NUMBER:-} ]]; then
    Xvfb ":$DISPLAY_NUMBER" -screen 0 1366x768x24 -nolisten tcp -noreset 2>/dev/null &
    add_cleanup "kill $! 2>/dev/null"
    export DISPLAY=:$DISPLAY_NUMBER
    wait_until 10 "Xvfb did not start on $DISPLAY" xdpyinfo -display "$DISPLAY" >/dev/null 2>&1
else
    start_test_display 1366x768x24
fi
start_openbox || fail "openbox did not start"
profile=$(mktemp -d)
add_cleanup "rm -rf $profile"

SAL_USE_VCLPLUGIN=gen "$cache/root/usr/lib/libreoffice/program/soffice" --norestore --nologo \
    "-env:UserInstallation=file://$profile" "$opened" >/dev/null 2>&1 &
calc_pid=$!
add_cleanup "kill $calc_pid 2>/dev/null"

name=$(basename "$opened")
dialog=$(window_named "Text Import - \[$name\]")
settled_picture "$dialog" "$folder/text-import.png"
xdotool windowactivate --sync "$dialog" key Return
sheet=$(window_named "$name - LibreOffice Calc")
wait_until 30 "Calc did not draw the sheet" sheet_drawn
settled_picture root "$folder/sheet.png"

xdotool windowactivate --sync "$sheet" key ctrl+s
xdotool windowactivate --sync "$(window_named "Confirm File Format")" key Return
wait_until 20 "Calc did not save $name" saved
xdotool windowactivate --sync "$sheet" key ctrl+q
timeout 20 tail --pid="$calc_pid" -f /dev/null || fail "Calc did not end"
mv "$opened" "$folder/saved.csv"

mark=$'\xef\xbb\xbf'
starts_with_mark() { [[ $(head -c 3 "$1") == "$mark" ]] && echo yes || echo no; }
echo "byte-order mark: $(starts_with_mark "$record") before, $(starts_with_mark "$folder/saved.csv") after"
echo "lines ending in CR LF: $(grep -c $'\r$' "$record" || true) before," \
    "$(grep -c $'\r$' "$folder/saved.csv" || true) after"
echo "lines that differ otherwise (< the record, > as Calc saved it):"
diff <(sed "1s/^$mark//; s/\r\$//" "$record") "$folder/saved.csv" || true
echo "pictures: $folder/text-import.png $folder/sheet.png"
