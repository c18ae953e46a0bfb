# Sourced, not run: start_xvfb [WIDTHxHEIGHTxDEPTH] starts a virtual X server
# with that screen (1024x768x24 unless told) on a display it picks itself,
# exports DISPLAY for it and sets xvfb_pid; it returns 1 if the server does
# not come up within ten seconds.
start_xvfb() {
    local screen=${1:-1024x768x24}
    local display_file
    display_file=$(mktemp)
    # Xvfb writes the number of the free display it took to the given fd.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$display_file" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $display_file ]] && break
        sleep 0.1
    done
    DISPLAY=":$(head -1 "$display_file")"
    export DISPLAY
    [[ $DISPLAY != ":" ]]
    local started=$?
    rm -f "$display_file"
    return $started
}

# A test script's verdict on a fault: the reason on stderr, exit code 1.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# For a test script: starts the server as start_xvfb does, or fails the
# test; when the script exits, the server ends, and so do the program, the
# window manager and a nested server whose pids the script keeps in
# program_pid, openbox_pid and nested_pid.
start_test_display() {
    xvfb_pid=
    openbox_pid=
    program_pid=
    nested_pid=
    trap 'for pid in $program_pid $openbox_pid $nested_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done' EXIT
    start_xvfb "$@" || fail "Xvfb did not start"
}
