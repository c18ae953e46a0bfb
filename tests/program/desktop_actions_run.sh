#!/usr/bin/env bash
# Runs the desktop entry's actions as a menu does (GLib's launch of an action) on a virtual X
# display under openbox, with a URL handler (xdg-open) that writes down what it is asked to open:
# - "Progress report" with no record yet says so in a window and opens nothing; with a record it
#   writes the report into the user's cache and hands it to the handler;
# - "Practise with my name" asks the name with real keys: a new name is told where it starts and
#   recorded, and the next time picked from the list, the same name typed otherwise matched.
# Usage: desktop_actions_run.sh DESKTOP_FILE PROGRAM
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"

entry=$1
program=$2
need Xvfb openbox xdotool /usr/bin/python3
/usr/bin/python3 -c 'import gi; gi.require_version("Gio", "2.0")' 2>/dev/null ||
    fail "GLib's introspection for Python (python3-gi, gir1.2-glib-2.0) is not installed"

dir=$(mktemp -d)
add_cleanup "rm -rf $dir"
export HOME=$dir/home XDG_DATA_HOME=$dir/data XDG_CACHE_HOME=$dir/cache XDG_CONFIG_HOME=$dir/config
mkdir -p "$HOME" "$dir/bin"
unset BROWSER XDG_CURRENT_DESKTOP DESKTOP_SESSION
# The desktop's URL handler, as the program finds it on the PATH.
opened=$dir/opened.txt
cat >"$dir/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
EOF
chmod +x "$dir/bin/xdg-open"
export PATH="$dir/bin:$(dirname "$program"):$PATH"

start_test_display 1024x768x24
start_openbox || fail "openbox did not start"

# Runs the action as a menu does; what the program says on stderr goes to $said.
said=$dir/said.txt
launch() {
    : >"$said"
    QT_QPA_PLATFORM=xcb /usr/bin/python3 - "$entry" "$1" 2>>"$said" <<'PYTHON'
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio

info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
if info is None:
    sys.exit(f"GLib cannot read {sys.argv[1]}")
info.launch_action(sys.argv[2], None)
PYTHON
}

# The window of the program whose title is given, once it is mapped.
window_titled() {
    local title=$1 found
    titled() {
        found=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1)
        [[ -n $found ]]
    }
    wait_until 20 "a window titled $title" titled
    echo "$found"
}

no_window_titled() {
    [[ -z $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) ]]
}

# Keys to the window, once it has the focus.
keys_to() {
    local window=$1
    shift
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool "$@"
}

# "Progress report" with no record yet: a window says so; nothing is opened.
launch progress-report
box=$(window_titled wexo4)
wait_until 10 "the reason on stderr" grep -q "^There is no record yet" "$said"
keys_to "$box" key --clearmodifiers Return
wait_until 10 "the box closed" no_window_titled wexo4
[[ ! -e $opened ]] || fail "the handler was asked to open $(cat "$opened") with no record"

# "Practise with my name" on a computer with no record: the chooser asks for a name; Ali types
# his, is told where he starts, practises and quits.
launch practise-with-my-name
chooser=$(window_titled "Who is practising[?]")
keys_to "$chooser" type --delay 30 "Ali"
keys_to "$chooser" key --clearmodifiers Return
box=$(window_titled wexo4)
wait_until 10 "Ali told of no earlier practice" \
    grep -q "^No earlier practice for Ali: starting at level 1.$" "$said"
keys_to "$box" key --clearmodifiers Return
main=$(window_titled "wexo4- .*")
keys_to "$main" key --clearmodifiers alt+q
wait_until 10 "the window closed after Alt+Q" no_window_titled "wexo4- .*"
record=$XDG_DATA_HOME/wexo4/record.csv
grep -aq ",Ali,.*,new-problem," "$record" || fail "the record holds no practice of Ali"

# The next time Ali is in the list, picked first: Enter goes straight on at his level; typed as
# "  ali " he is the same learner, with no box about earlier practice.
for how in list typed; do
    launch practise-with-my-name
    chooser=$(window_titled "Who is practising[?]")
    if [[ $how == list ]]; then
        keys_to "$chooser" key --clearmodifiers Return
    else
        keys_to "$chooser" key --clearmodifiers Tab type --delay 30 "  ali "
        keys_to "$chooser" key --clearmodifiers Return
    fi
    main=$(window_titled "wexo4- .*")
    keys_to "$main" key --clearmodifiers alt+q
    wait_until 10 "the window closed after Alt+Q" no_window_titled "wexo4- .*"
    ! grep -q "No earlier practice" "$said" || fail "Ali, $how, was told of no earlier practice"
done
names=$(grep -a ",new-problem," "$record" | cut -d, -f3 | sort -u)
[[ $names == Ali ]] || fail "the record names $names, not Ali alone"

# "Progress report" with the record: written to the cache and handed to the URL handler.
launch progress-report
wait_until 20 "the report handed to the URL handler" test -s "$opened"
report=$XDG_CACHE_HOME/wexo4/report.html
[[ $(cat "$opened") == "file://$report" ]] || fail "the handler was asked to open $(cat "$opened")"
grep -q "<h2>Ali</h2>" "$report" || fail "the report has no page for Ali"
echo "PASS: the desktop's actions: the report refused with no record and opened with one; a name picked with keys, new, listed and typed otherwise"
