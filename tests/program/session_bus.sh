#!/usr/bin/env bash
# Starts the real program, in a HOME and a runtime directory of its own, with
# no session bus, with one in the runtime directory and with one that the
# environment names, and quits it with Alt+Q. With no bus, no process that the
# program started may outlive it and no file may appear under its HOME,
# although dbus-launch, which would start a bus, is installed; with a bus, the
# program must be on it, as the screen reader's bridge needs it to be.
# Usage: session_bus.sh PROGRAM
set -euo pipefail

program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"
start_test_display
command -v dbus-launch >/dev/null || fail "dbus-launch (dbus-x11) is missing: this test would prove nothing"

bus_pid=
add_cleanup '[[ -z $bus_pid ]] || kill "$bus_pid" 2>/dev/null'
# What the program left: the processes whose environment holds its HOME.
left=

# The processes whose environment holds this HOME: the program's and whatever it started.
processes_of_home() {
    grep -lsxzF "HOME=$1" /proc/[0-9]*/environ | cut -d/ -f3 || true
}

no_process_of_home() {
    left=$(processes_of_home "$1")
    [[ -z $left ]]
}

# Whether a process of that pid is a connection of the bus at that address.
is_on_bus() {
    local address=$1 pid=$2 name
    for name in $(dbus-send --bus="$address" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.ListNames | tr -s ' ' '\n' | grep '^:'); do
        dbus-send --bus="$address" --print-reply=literal --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            grep -qw "$pid" && return 0
    done
    return 1
}

# name | where the bus is: none, runtime (XDG_RUNTIME_DIR/bus) or address (DBUS_SESSION_BUS_ADDRESS)
rows=("no bus|none" "bus in the runtime directory|runtime" "bus named by the environment|address")

for row in "${rows[@]}"; do
    IFS='|' read -r name where <<<"$row"
    home=$(mktemp -d)
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    address=
    environment=(env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb)
    if [[ $where != none ]]; then
        socket=$runtime/bus
        [[ $where == address ]] && socket=$(mktemp -u -p "$runtime" bus.XXXX)
        address=unix:path=$socket
        dbus-daemon --session --nofork --address="$address" 2>/dev/null &
        bus_pid=$!
        poll 10 test -S "$socket" || fail "$name: the bus did not start"
        [[ $where == address ]] && environment+=(DBUS_SESSION_BUS_ADDRESS="$address")
    fi

    start_program "${environment[@]}" "$program"
    # The bridge connects as the window is made.
    [[ -z $address ]] ||
        wait_until 5 "$name: the program is not on the session bus" is_on_bus "$address" "$program_pid"
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+q
    program_ends "$name: Alt+Q"
    if [[ -n $bus_pid ]]; then
        kill "$bus_pid"
        wait "$bus_pid" || true
        bus_pid=
    fi

    # A process the program started may take a moment to end after it, not more.
    poll 1 no_process_of_home "$home" ||
        fail "$name: processes outlive the program: $(ps -o pid=,args= -p "$(echo $left | tr " " ,)")"
    files=$(find "$home" -mindepth 1)
    [[ -z $files ]] || fail "$name: the program left files under its HOME: $files"
    rm -rf "$home" "$runtime"
    echo "ok: $name"
done
echo "PASS: ${#rows[@]} kinds of session bus"
