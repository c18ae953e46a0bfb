#!/usr/bin/env bash
# Starts the real program on a virtual X display in each locale, expects its
# window's caption in that locale's language (as its catalogue says, or in
# English), and quits it with Alt and the Quit item's underlined letter.
# Usage: program_speaks_the_locale.sh PROGRAM CATALOGUE_DIR [SCREENSHOT_DIR]
set -euo pipefail

program=$1
catalogues=$2
screenshots=${3:-}
english_caption='wexo4- Long Multiplication    ver 21Dec96'

# The translation of a source text in a catalogue, with lupdate's escapes undone.
translation() {
    local catalogue=$1 source=$2
    awk -v source="<source>$source</source>" 'index($0, source) { found = 1 } found && /<translation>/ { print; exit }' \
        "$catalogue" | sed -n 's:.*<translation>\(.*\)</translation>.*:\1:p' |
        sed 's/&amp;/\&/g; s/&apos;/'"'"'/g; s/&quot;/"/g'
}

source "$(dirname "${BASH_SOURCE[0]}")/../program/xvfb.sh"
start_test_display

run_in() {
    local locale=$1 language=$2 caption quit
    if [[ -n $language ]]; then
        caption=$(translation "$catalogues/wexo4_$language.ts" "$english_caption")
        quit=$(translation "$catalogues/wexo4_$language.ts" '&amp;Quit')
    else
        caption=$english_caption
        quit='&Quit'
    fi
    local mnemonic=${quit#*&}
    mnemonic=${mnemonic:0:1}
    [[ -n $caption && -n $mnemonic ]] || fail "$locale: no caption or Quit letter in the catalogue"

    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" QT_QPA_PLATFORM=xcb "$program" &
    program_pid=$!
    # By process: the legacy name xdotool matches against is not UTF-8.
    local window shown
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" | head -1) ||
        fail "$locale: no window mapped"
    shown=$(xdotool getwindowname "$window")
    [[ $shown == "$caption" ]] || fail "$locale: the caption is \"$shown\", not \"$caption\""
    if [[ -n $screenshots ]]; then
        sleep 1
        import -window root "$screenshots/wexo4-$locale.png"
    fi
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers "alt+${mnemonic,,}"
    local status=0
    timeout 10 tail --pid="$program_pid" -f /dev/null || fail "$locale: Alt+$mnemonic did not quit"
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0)) || fail "$locale: the program ended with exit code $status"
    echo "PASS: $locale: \"$caption\", Alt+$mnemonic quit"
}

run_in C ''
run_in en_GB.UTF-8 ''
run_in de_DE.UTF-8 de
run_in fr_FR.UTF-8 fr
run_in es_ES.UTF-8 es
run_in it_IT.UTF-8 it
run_in pt_BR.UTF-8 pt_BR
run_in nl_NL.UTF-8 nl
run_in pl_PL.UTF-8 pl
