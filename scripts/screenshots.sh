#!/usr/bin/env bash
# Takes pictures of the program's window on a virtual X display (Xvfb) large
# enough for it at 400 %: the work view with the first box chosen, then the
# notice, at 100 %, 200 % and 400 %, once with the machine's font and once
# with Noto Sans alone (its 13-pixel text is 18 pixels high).
# The program takes its language and its look from the environment, e.g.
#   LANGUAGE=pl ABOUT_KEY=alt+o screenshots.sh ...
#   QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark screenshots.sh ...
# Usage: screenshots.sh PROGRAM FOLDER [FONTS]
#   FONTS: where tests/program/fetch_fonts.sh put the fonts, fetched there if
#   missing (.cache/test-fonts unless told).
set -euo pipefail

program=$1
folder=$2
here=$(dirname "${BASH_SOURCE[0]}")
fonts=${3:-$here/../.cache/test-fonts}
# The About item's key, which another language may underline differently.
about_key=${ABOUT_KEY:-alt+a}
steps_between=4 # zoom steps from 100 % to 200 % and from 200 % to 400 %

source "$here/../tests/support/testlib.sh"
mkdir -p "$folder"
bash "$here/../tests/program/fetch_fonts.sh" "$fonts"
start_test_display 2560x2048x24

# Presses KEY COUNT times; a key that zooms (ZOOMS given) then waits for the
# window's size to change and settle.
press() {
    local before
    before=$(outer_geometry "$window")
    for _ in $(seq "$2"); do
        xdotool key --clearmodifiers "$1"
    done
    [[ -z ${3:-} ]] || settled_geometry "$window" "$before" >/dev/null
}

# A picture of the window once it has repainted.
shoot() {
    settled_picture "$window" "$folder/$1.png"
    echo "$folder/$1.png: $(identify -format '%wx%h' "$folder/$1.png")"
}

# Pictures of one run of the program, named after PREFIX.
take_pictures() {
    local prefix=$1
    quiet_program=1 start_program "$program"
    xdotool windowfocus --sync "$window"
    # From the first answer box to the ones of the first line, chosen.
    press Tab 2
    press Return 1
    shoot "$prefix-work-100"
    press ctrl+equal "$steps_between" zooms
    shoot "$prefix-work-200"
    press ctrl+equal "$steps_between" zooms
    shoot "$prefix-work-400"
    press "$about_key" 1
    shoot "$prefix-notice-400"
    press ctrl+minus "$steps_between" zooms
    shoot "$prefix-notice-200"
    press ctrl+minus "$steps_between" zooms
    shoot "$prefix-notice-100"
    kill "$program_pid"
    wait "$program_pid" || true
    program_pid=
}

take_pictures default
(
    use_fonts "$fonts/noto"
    take_pictures noto
)
