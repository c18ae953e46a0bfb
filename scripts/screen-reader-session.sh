# Sourced by the screen-reader scripts, with $repo set: checks for Orca and
# the kit, starts a virtual display, keeps the kit's output in $out and
# stops the kit at the end; act runs one act through the kit.
kit=${WEXO4_SCREEN_READER_KIT:-$repo/../shared/screen-reader}

for tool in orca speech-dispatcher Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: apt-get install --no-install-recommends orca speech-dispatcher" \
            "xvfb xdotool at-spi2-core dbus-daemon" >&2
        exit 1
    }
done
[[ -x $kit/start.sh ]] || { echo "no screen-reader kit in $kit" >&2; exit 1; }

source "$repo/tests/support/testlib.sh"
start_test_display
out=$(mktemp -d)
add_cleanup 'rm -rf "$out"'
add_cleanup 'bash "$kit/stop.sh" "$out" >/dev/null 2>&1'

act() { bash "$kit/act.sh" "$out" "$@"; }
