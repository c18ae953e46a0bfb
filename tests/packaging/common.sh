# shellcheck shell=bash
# Sourced by the packaging checks: fail, and need, which ends the check as skipped (ctest's
# SKIP_RETURN_CODE) with the reason when a tool it uses is not installed.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "SKIP: $tool is not installed"
            exit 77
        }
    done
}

# Installs the build into the folder DIR with the prefix /usr. Naming the component keeps the
# build's install_manifest.txt, which undoes a real install, as that install wrote it.
stage_install() {
    DESTDIR=$2 cmake --install "$1" --prefix /usr --component Unspecified >/dev/null
}
