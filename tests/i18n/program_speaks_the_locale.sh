#!/usr/bin/env bash
# Starts the real program on a virtual X display in each locale, expects its
# window's caption in that locale's language (as its catalogue says, or in
# English), and quits it with Alt and the Quit item's underlined letter: in
# C, in en_GB and in a locale for each of the LANGUAGES (de_DE for de, pt_BR
# for pt_BR).
# Usage: program_speaks_the_locale.sh PROGRAM CATALOGUE_DIR "LANGUAGES" [SCREENSHOT_DIR]
set -euo pipefail

program=$1
catalogues=$2
read -ra languages <<<"$3"
screenshots=${4:-}
english_caption='wexo4- Long Multiplication    ver 21Dec96'

# The translation of a source text in a catalogue, with lupdate's escapes undone.
translation() {
    local catalogue=$1 source=$2
    awk -v source="<source>$source</source>" 'index($0, source) { found = 1 } found && /<translation>/ { print; exit }' \
        "$catalogue" | sed -n 's:.*<translation>\(.*\)</translation>.*:\1:p' |
        sed 's/&amp;/\&/g; s/&apos;/'"'"'/g; s/&quot;/"/g'
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"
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

    start_program env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" "$program"
    local shown
    shown=$(xdotool getwindowname "$window")
    [[ $shown == "$caption" ]] || fail "$locale: the caption is \"$shown\", not \"$caption\""
    [[ -z $screenshots ]] || settled_picture root "$screenshots/wexo4-$locale.png"
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers "alt+${mnemonic,,}"
    program_ends "$locale: Alt+$mnemonic"
    echo "PASS: $locale: \"$caption\", Alt+$mnemonic quit"
}

run_in C ''
run_in en_GB.UTF-8 ''
((${#languages[@]} > 0)) || fail "no language given"
for language in "${languages[@]}"; do
    territory=$language
    [[ $language == *_* ]] || territory=${language}_${language^^}
    run_in "$territory.UTF-8" "$language"
done
