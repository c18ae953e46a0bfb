#!/usr/bin/env bash
# Starts a virtual X display, then, on a session bus of its own, runs an
# AT-SPI client on the real program: by default the one that checks what the
# program announces to a screen reader.
# Usage: announcements_under_atspi.sh PROGRAM [CLIENT [ARGUMENT...]], the
# arguments handed to the client after the program
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")

source "$here/../support/testlib.sh"
start_test_display
run_atspi_client "$here/${2:-hear_announcements.py}" "$1" "${@:3}"
