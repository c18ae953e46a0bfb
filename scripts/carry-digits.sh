#!/usr/bin/env bash
# Works a whole exercise with the small carry digits in the real program on a
# virtual X display under openbox, with the mouse and real keys, and saves a
# screenshot of the window after each line of working; checks each carry's
# place, its contrast from the pixels and what a screen reader is told.
# Usage: scripts/carry-digits.sh PROGRAM FOLDER PALETTE ZOOM_PRESSES [OPTION...]
#   PALETTE: light, fusion-dark or high-contrast; ZOOM_PRESSES: Ctrl+plus presses
#   OPTIONS default to --size 4x3 --carries many --carry-digits shown
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../tests/support/testlib.sh"
need Xvfb xdotool openbox xdpyinfo

program=$(realpath "$1")
folder=$(realpath "$2")
palette=$3
presses=$4
shift 4
options=("$@")
[[ ${#options[@]} -gt 0 ]] || options=(--size 4x3 --carries many --carry-digits shown)

config=$(mktemp -d)
add_cleanup "rm -rf $config"
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME
use_qt6ct() {
    mkdir -p "$config/qt6ct"
    printf '[Appearance]\nstyle=Fusion\ncustom_palette=true\ncolor_scheme_path=%s\n' "$1" \
        >"$config/qt6ct/qt6ct.conf"
    export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$config
}
case $palette in
    light) ;;
    fusion-dark) use_qt6ct /usr/share/qt6ct/colors/darker.conf ;;
    high-contrast) use_qt6ct "$(realpath "$here/../tests/program/high-contrast.conf")" ;;
    *) fail "no palette named $palette" ;;
esac
# A display of its own: CARRY_DISPLAY, or the first free one.
if [[ -n ${CARRY_DISPLAY:-} ]]; then
    Xvfb "$CARRY_DISPLAY" -screen 0 "${CARRY_SCREEN:-1366x768}x24" -nolisten tcp -noreset 2>/dev/null &
    add_cleanup "kill $! 2>/dev/null"
    export DISPLAY=$CARRY_DISPLAY
    poll 10 xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $CARRY_DISPLAY"
else
    start_test_display "${CARRY_SCREEN:-1366x768}x24"
fi
start_openbox || fail "openbox did not start"
mkdir -p "$folder"
run_atspi_client "$here/carry_digits_look.py" "$program" "$folder" "$palette-$presses" "$presses" \
    "${options[@]}"
