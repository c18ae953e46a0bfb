#!/usr/bin/env bash
# Starts a virtual X display, then, on a session bus of its own, runs an
# AT-SPI client on the real program: by default the one that checks what the
# program announces to a screen reader.
# Usage: announcements_under_atspi.sh PROGRAM [CLIENT]
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")

source "$here/xvfb.sh"
xvfb_pid=
runtime=$(mktemp -d)
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
start_xvfb || { echo "FAIL: Xvfb did not start" >&2; exit 1; }

# Qt 6.4 starts no accessibility bus and, without one, sends no event.
export XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Debian's own Python, which has the AT-SPI bindings.
dbus-run-session -- /usr/bin/python3 "$here/${2:-hear_announcements.py}" "$1"
