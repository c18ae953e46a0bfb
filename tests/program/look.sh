#!/usr/bin/env bash
# The real program on a virtual X display, looked at through AT-SPI and
# screenshots by look_under_atspi.py:
#   look.sh PROGRAM contrast PALETTE [FONTS]   on a 1280x1024 screen, PALETTE
#       one of light (Qt's own), gtk-dark (the GTK platform theme, Adwaita
#       dark), fusion-dark (Fusion with qt6ct's darker scheme), high-contrast;
#       with the fonts in the folder FONTS the only ones, if given
#   look.sh PROGRAM zoom SCREEN [FONTS [no-larger-step]]   under openbox on a
#       WIDTHxHEIGHT screen, with the fonts in FONTS the only ones if given
# PROGRAM may be followed by --size MxN, the sheet it is started on.
set -euo pipefail

program=$1
shift
size=()
if [[ ${1:-} == --size ]]; then
    size=("$1" "$2")
    shift 2
fi
set -- "$program" "$@"
mode=$2
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/testlib.sh"
need Xvfb xdotool xwininfo xprop import

config=$(mktemp -d)
add_cleanup "rm -rf $config"
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME
# Takes a scheme of qt6ct's, with the Fusion style.
use_qt6ct() {
    mkdir -p "$config/qt6ct"
    printf '[Appearance]\nstyle=Fusion\ncustom_palette=true\ncolor_scheme_path=%s\n' "$1" \
        >"$config/qt6ct/qt6ct.conf"
    export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$config
}

if [[ $mode == contrast ]]; then
    case $3 in
        light) ;;
        gtk-dark) export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ;;
        fusion-dark) use_qt6ct /usr/share/qt6ct/colors/darker.conf ;;
        high-contrast) use_qt6ct "$(realpath "$here/high-contrast.conf")" ;;
        *) fail "no palette named $3" ;;
    esac
    if [[ -n ${4:-} ]]; then
        use_fonts "$4"
        export LOOK_FONTS=${4##*/}
    fi
    start_test_display 1280x1024x24
else
    need openbox
    [[ -z ${4:-} ]] || use_fonts "$4"
    start_test_display "$3x24"
    start_openbox || fail "openbox did not start"
fi

if [[ $mode == contrast ]]; then
    run_atspi_client "$here/look_under_atspi.py" "$program" "${size[@]}" contrast "$3"
else
    run_atspi_client "$here/look_under_atspi.py" "$program" "${size[@]}" zoom "${5:-}"
fi
