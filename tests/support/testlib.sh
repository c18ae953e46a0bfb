# shellcheck shell=bash
# Sourced, not run: what every script that checks or drives the real program
# needs, the packaging checks and the X scripts in scripts/ included. A
# verdict (fail, need), a clean-up list run when the script exits, waits with
# a deadline, the virtual X display, openbox, the program and its window, the
# window's geometry and pictures, the fonts it may find and the session an
# AT-SPI client runs in. Geometries are printed as "x y width height". A wait
# that passes its deadline fails the script: nothing here goes on with
# whatever it has by then.

[[ -z ${testlib_loaded:-} ]] || return 0
testlib_loaded=1
testlib_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A script's verdict on a fault: the reason on stderr, exit code 1.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Ends the script as skipped (ctest's SKIP_RETURN_CODE 77), naming the tool,
# unless every given program is installed. The test command (scripts/test.sh)
# fails on a skip unless WEXO4_ALLOW_SKIPS=1 allows it.
need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "SKIP: $tool is not installed"
            exit 77
        }
    done
}

# add_cleanup COMMAND: runs COMMAND (a shell string, expanded then) when the
# script exits, the latest added first. Scripts add to this list rather than
# set a trap of their own, which would replace it.
testlib_cleanups=()
add_cleanup() {
    testlib_cleanups+=("$1")
}
testlib_run_cleanups() {
    local index
    for ((index = ${#testlib_cleanups[@]} - 1; index >= 0; --index)); do
        eval "${testlib_cleanups[index]}" || true
    done
}
trap testlib_run_cleanups EXIT
# The program a script started ends with it, unless it has ended already.
add_cleanup '[[ -z ${program_pid:-} ]] || kill "$program_pid" 2>/dev/null'

# Microseconds since the epoch.
testlib_now() {
    echo "${EPOCHREALTIME//[!0-9]/}"
}

# poll SECONDS COMMAND...: runs COMMAND every fiftieth of a second (every
# poll_interval seconds, if set) until it succeeds (0) or SECONDS (a whole
# number) have passed (1).
poll() {
    local deadline=$(($(testlib_now) + $1 * 1000000))
    shift
    until "$@"; do
        (($(testlib_now) < deadline)) || return 1
        sleep "${poll_interval:-0.02}"
    done
}

# wait_until SECONDS WHAT COMMAND...: polls as poll does, and fails the script
# with "WHAT" once SECONDS have passed.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    poll "$seconds" "$@" || fail "$what (waited $seconds s)"
}

# start_xvfb [WIDTHxHEIGHTxDEPTH] starts a virtual X server with that screen
# (1024x768x24 unless told) on a display it picks itself, or on the one
# XVFB_DISPLAY names (such as :400), exports DISPLAY for it and sets
# xvfb_pid; it returns 1 if the server does not come up within ten seconds.
# The server ends when the script does.
start_xvfb() {
    local screen=${1:-1024x768x24} display_file
    display_file=$(mktemp)
    # Xvfb writes the number of the display it took to the given fd once it
    # is ready. Without -noreset the server resets as its last client
    # leaves, and a program started then may find no display to connect to.
    # shellcheck disable=SC2086 # no display named is no argument
    Xvfb ${XVFB_DISPLAY:-} -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
    xvfb_pid=$!
    add_cleanup "kill $xvfb_pid 2>/dev/null"
    poll 10 test -s "$display_file" || true
    DISPLAY=":$(head -1 "$display_file")"
    rm -f "$display_file"
    export DISPLAY
    [[ $DISPLAY != ":" ]]
}

# For a test script: starts the server as start_xvfb does, or fails.
start_test_display() {
    start_xvfb "$@" || fail "Xvfb did not start"
}

# Starts openbox, sets openbox_pid and returns once it manages windows (1,
# with what openbox said, if it does not within twenty seconds). Openbox runs
# its startup command once it is ready to manage windows; the check window
# it names on the root comes earlier, too early for a window mapped then.
start_openbox() {
    local ready log
    ready=$(mktemp -u)
    log=$(mktemp)
    openbox --sm-disable --startup "touch $ready" >"$log" 2>&1 &
    openbox_pid=$!
    add_cleanup "kill $openbox_pid 2>/dev/null; rm -f $ready $log"
    poll 20 test -e "$ready" || {
        cat "$log" >&2
        return 1
    }
}

# window_of PID: the window the process PID maps, once it is mapped; fails if
# none is within twenty seconds. Found by the process, not by the caption,
# which the language and the legacy name's encoding change; looked for here
# rather than by xdotool's --sync, which waits half a second between looks.
window_of() {
    local window
    testlib_mapped() {
        window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)
        [[ -n $window ]] && return 0
        kill -0 "$1" 2>/dev/null || fail "the program (pid $1) ended before it mapped a window"
        return 1
    }
    poll 20 testlib_mapped "$1" || fail "the program (pid $1) mapped no window"
    echo "$window"
}

# start_program COMMAND...: starts the program on Qt's X platform, sets
# program_pid (the program ends when the script does, unless it has by then,
# as program_ends clears program_pid, and before the display it runs on) and,
# once the program has mapped it, window. With quiet_program set, what the
# program prints on stderr is dropped, what the script says is not.
start_program() {
    if [[ -n ${quiet_program:-} ]]; then
        QT_QPA_PLATFORM=xcb "$@" 2>/dev/null &
    else
        QT_QPA_PLATFORM=xcb "$@" &
    fi
    program_pid=$!
    add_cleanup '[[ -z ${program_pid:-} ]] || kill "$program_pid" 2>/dev/null'
    window=$(window_of "$program_pid")
}

# program_ends WHAT: waits up to ten seconds for the program in program_pid to
# end after WHAT and fails unless it ends then with exit code 0.
program_ends() {
    local status=0
    timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after $1"
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0)) || fail "the program ended with exit code $status after $1"
}

# run_atspi_client CLIENT ARGUMENTS...: runs the Python AT-SPI client (one of
# those built on tests/support/atspi_client.py) in a session bus and a runtime
# directory of its own, where the client starts the accessibility bus.
run_atspi_client() {
    local runtime
    runtime=$(mktemp -d)
    add_cleanup "rm -rf $runtime"
    # Qt 6.4 starts no accessibility bus and, without one, sends no event.
    # Debian's own Python, which has the AT-SPI bindings.
    XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        PYTHONPATH="$testlib_folder${PYTHONPATH:+:$PYTHONPATH}" dbus-run-session -- /usr/bin/python3 "$@"
}

# The client area on the screen, as the X server has it.
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# The frame the window manager draws, as it tells it: "left right top bottom"
# (no frame where there is no window manager).
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | awk -F'= ' '
        /=/ { gsub(",", "", $2); extents = $2 } END { print extents ? extents : "0 0 0 0" }'
}

# The window with its frame.
outer_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# settled_geometry WINDOW [BEFORE]: the outer geometry once it has stopped
# changing (the program fits its size after the frame is known, a window
# manager answers a request later): the same on four looks 100 ms apart.
# Given the geometry from before a request, it first waits for a change.
# Fails if the geometry does not change, or does not settle, within five
# seconds.
settled_geometry() {
    local window=$1 before=${2:-} now last='' same=0
    if [[ -n $before ]]; then
        testlib_left() { [[ $(outer_geometry "$window") != "$before" ]]; }
        poll 5 testlib_left || fail "the window stayed at $before"
    fi
    testlib_settled() {
        now=$(outer_geometry "$window")
        if [[ $now == "$last" ]]; then
            ((++same >= 3)) && return 0
        else
            same=0
        fi
        last=$now
        return 1
    }
    poll_interval=0.1 poll 5 testlib_settled || fail "the window's geometry did not settle (last $now)"
    echo "$now"
}

# settled_on_screen WINDOW WHAT waits for the window to lie on the
# $screen_width x $screen_height screen and to settle there, sets x, y, w and
# h to its geometry without the frame, and fails, telling WHAT, if it lies
# off the screen even so.
settled_on_screen() {
    local window=$1 what=$2
    lies_on_screen() {
        read -r x y w h < <(client_geometry "$window")
        ((x >= 0 && y >= 0 && x + w <= screen_width && y + h <= screen_height))
    }
    poll 5 lies_on_screen || true
    read -r x y w h < <(settled_geometry "$window")
    ((x >= 0 && y >= 0 && x + w <= screen_width && y + h <= screen_height)) ||
        fail "$what the window lies at $x,$y ${w}x$h, off the ${screen_width}x$screen_height screen"
}

# settled_picture WINDOW FILE: a picture of the window (an X window id, or
# root) once its drawing has stopped changing, or the script fails. Settled
# is the same picture as one of the two looks before it, 100 ms apart: a
# focused text box's caret blinks, every half second, so that where looks
# come slowly (a loaded machine takes a second for one) no two in a row
# need be the same, while a window still being drawn never shows a picture
# twice. The deadline, the only bound on a drawing that never settles, is
# generous: a loaded machine may take seconds a look.
settled_picture() {
    local window=$1 file=$2 looks
    looks=$(mktemp -d)
    add_cleanup "rm -rf $looks"
    import -window "$window" "$looks/2.png"
    cp "$looks/2.png" "$looks/1.png"
    testlib_seen_picture() {
        import -window "$window" "$file"
        local earlier differing
        for earlier in 1 2; do
            differing=$(compare -metric AE "$looks/$earlier.png" "$file" null: 2>&1) || true
            [[ $differing == 0 ]] && return 0
        done
        mv "$looks/2.png" "$looks/1.png"
        cp "$file" "$looks/2.png"
        return 1
    }
    poll_interval=0.1 poll 20 testlib_seen_picture || fail "the window's drawing did not settle"
}

# use_fonts FOLDER makes the fonts in FOLDER the only ones the program finds,
# through a private fontconfig file (FONTCONFIG_FILE) that keeps the
# machine's rendering rules. The machine's own configuration is not touched.
# A FOLDER without a font fails the script: the set-up fetches the fonts the
# tests need (tests/program/fetch_fonts.sh).
use_fonts() {
    local folder=$1 config_folder
    compgen -G "$folder/*.[ot]tf" >/dev/null ||
        fail "no font in $folder (scripts/setup.sh fetches them; see tests/program/fetch_fonts.sh)"
    folder=$(realpath "$folder")
    config_folder=$(mktemp -d)
    add_cleanup "rm -rf $config_folder"
    cat >"$config_folder/fonts.conf" <<CONFIG
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$folder</dir>
  <cachedir>$config_folder/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONFIG
    FONTCONFIG_FILE=$config_folder/fonts.conf
    export FONTCONFIG_FILE
}
