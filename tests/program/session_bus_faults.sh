#!/usr/bin/env bash
# Starts the real program, in a HOME and a runtime directory of its own, with
# a session bus that is there but never answers, or with what only looks
# like one: a socket that takes connections and says nothing, a stopped bus
# daemon, a plain file where the runtime directory's bus would be, and a
# stale address that dbus-launch left under ~/.dbus. Each time the window
# must appear within two seconds with the exercise, Alt+Q must end the
# program, no process it started may outlive it and no file may appear
# under its HOME.
# Usage: session_bus_faults.sh PROGRAM
set -euo pipefail

program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"
need Xvfb xdotool dbus-daemon python3
start_test_display
command -v dbus-launch >/dev/null || fail "dbus-launch (dbus-x11) is missing: this test would prove nothing"

bus_pid=
add_cleanup '[[ -z $bus_pid ]] || { kill -CONT "$bus_pid"; kill "$bus_pid"; } 2>/dev/null'

processes_of_home() {
    grep -lsxzF "HOME=$1" /proc/[0-9]*/environ | cut -d/ -f3 || true
}

# A socket at PATH that takes every connection and never says a word.
silent_socket() {
    python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(64)
held = []
while True:
    held.append(server.accept()[0])
' "$1" &
    bus_pid=$!
    poll 10 test -S "$1" || fail "the silent socket did not start"
}

machine=$(cat /etc/machine-id 2>/dev/null || cat /var/lib/dbus/machine-id)
display_number=${DISPLAY#:}
display_number=${display_number%%.*}

# name | what stands for the bus
rows=("a socket that never answers|silent"
      "a stopped bus daemon|stopped"
      "a silent socket in the runtime directory|silent-runtime"
      "a plain file in the runtime directory|file"
      "a stale address left by dbus-launch|stale")
times=()
for row in "${rows[@]}"; do
    IFS='|' read -r name what <<<"$row"
    home=$(mktemp -d)
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    environment=(env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb)
    case $what in
        silent)
            silent_socket "$runtime/silent"
            environment+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/silent")
            ;;
        stopped)
            dbus-daemon --session --nofork --address="unix:path=$runtime/stopped" 2>/dev/null &
            bus_pid=$!
            poll 10 test -S "$runtime/stopped" || fail "$name: the bus did not start"
            kill -STOP "$bus_pid"
            environment+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/stopped")
            ;;
        silent-runtime) silent_socket "$runtime/bus" ;;
        file) echo "not a bus" >"$runtime/bus" ;;
        stale)
            mkdir -p "$home/.dbus/session-bus"
            printf "DBUS_SESSION_BUS_ADDRESS='unix:path=%s/gone,guid=0123456789abcdef0123456789abcdef'\nDBUS_SESSION_BUS_PID=999999\n" \
                "$runtime" >"$home/.dbus/session-bus/$machine-$display_number"
            ;;
    esac
    files_before=$(find "$home" -mindepth 1 | sort)

    started=$(testlib_now)
    "${environment[@]}" "$program" 2>/dev/null &
    program_pid=$!
    window=$(window_of "$program_pid")
    elapsed_ms=$((($(testlib_now) - started) / 1000))
    ((elapsed_ms <= 2000)) || fail "$name: the window took $elapsed_ms ms to appear"
    title=$(xdotool getwindowname "$window")
    [[ $title == wexo4-* ]] || fail "$name: the window is \"$title\""
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+q
    timeout 10 tail --pid="$program_pid" -f /dev/null || fail "$name: Alt+Q did not end the program"
    wait "$program_pid" || fail "$name: the program did not end with 0"
    program_pid=
    if [[ -n $bus_pid ]]; then
        kill -CONT "$bus_pid" 2>/dev/null || true
        kill "$bus_pid"
        wait "$bus_pid" || true
        bus_pid=
    fi

    left=$(processes_of_home "$home")
    [[ -z $left ]] || fail "$name: processes outlive the program: $(ps -o pid=,args= -p "$(echo $left | tr " " ,)")"
    files=$(find "$home" -mindepth 1 | sort)
    [[ $files == "$files_before" ]] || fail "$name: the program left files under its HOME: $files"
    rm -rf "$home" "$runtime"
    times+=("$name: $elapsed_ms ms")
    echo "ok: $name, window in $elapsed_ms ms"
done
printf 'PASS: the window appeared with %s\n' "${times[*]}"
