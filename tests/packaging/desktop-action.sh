#!/usr/bin/env bash
# Reads the desktop entry's actions as GLib reads them for the menus, docks and launchers that
# list an application's actions, in English and in German, and checks that the program takes
# each action's arguments.
# Usage: desktop-action.sh DESKTOP_FILE PROGRAM
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

entry=$1
program=$2
need /usr/bin/python3
/usr/bin/python3 -c 'import gi; gi.require_version("Gio", "2.0")' 2>/dev/null ||
    fail "GLib's introspection for Python (python3-gi, gir1.2-glib-2.0) is not installed"

# Prints each action as "id|name|arguments|program", in the language given. GLib reads an
# entry only if its program is on the PATH, as an installed one is.
actions() {
    PATH="$(dirname "$program"):$PATH" LANGUAGE=$1 LC_ALL=C.UTF-8 /usr/bin/python3 - "$entry" <<'PYTHON'
import shlex
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib

path = sys.argv[1]
info = Gio.DesktopAppInfo.new_from_filename(path)
if info is None:
    sys.exit(f"GLib cannot read {path}")
keys = GLib.KeyFile()
keys.load_from_file(path, GLib.KeyFileFlags.NONE)
for action in info.list_actions():
    command = shlex.split(keys.get_string(f"Desktop Action {action}", "Exec"))
    print(f"{action}|{info.get_action_name(action)}|{' '.join(command[1:])}|{command[0]}")
PYTHON
}

expected="practise-by-levels|Practise by levels|--level 1|wexo4
practise-with-my-name|Practise with my name|--record --learner ask --level continue|wexo4
progress-report|Progress report|--report --open|wexo4"
[[ $(actions en) == "$expected" ]] || fail "the actions are: $(actions en)"
expected="practise-by-levels|Nach Stufen üben|--level 1|wexo4
practise-with-my-name|Mit meinem Namen üben|--record --learner ask --level continue|wexo4
progress-report|Fortschrittsbericht|--report --open|wexo4"
[[ $(actions de) == "$expected" ]] || fail "the actions in German are: $(actions de)"

# The action's arguments must be the program's own: with --help after them it answers
# instead of refusing them.
while IFS='|' read -r action _ arguments _; do
    # shellcheck disable=SC2086 # the action's arguments are words
    env -u DISPLAY "$program" $arguments --help >/dev/null ||
        fail "the program refuses the arguments of the action $action: $arguments"
done < <(actions en)
echo "PASS: the desktop entry lists its actions, and the program takes their arguments"
