# Sourced, not run: helpers for the program's window on the X display in
# DISPLAY, with or without a window manager. Geometries are printed as
# "x y width height".

# Exits the test as skipped (77) unless every given program is installed.
need_programs() {
    local program
    for program in "$@"; do
        command -v "$program" >/dev/null || { echo "SKIP: $program is not installed"; exit 77; }
    done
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
    for _ in $(seq 200); do
        [[ -e $ready ]] && break
        sleep 0.1
    done
    if [[ ! -e $ready ]]; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$ready" "$log"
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

# The outer geometry once it has stopped changing (the program fits its size
# after the frame is known, a window manager answers a request later): the
# same on four looks 100 ms apart, or whatever it is after five seconds.
# Given the geometry from before a request, it first waits for a change.
settled_geometry() {
    local window=$1 before=${2:-} last='' same=0 now
    for _ in $(seq 50); do
        now=$(outer_geometry "$window")
        [[ $now == "$before" ]] || break
        sleep 0.1
    done
    for _ in $(seq 50); do
        if [[ $now == "$last" ]]; then
            ((++same >= 3)) && break
        else
            same=0
        fi
        last=$now
        sleep 0.1
        now=$(outer_geometry "$window")
    done
    echo "$last"
}
