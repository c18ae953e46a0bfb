# shellcheck shell=bash
# Sourced by the packaging checks: the scripts' library (fail, need, add_cleanup, ...) and
# stage_install.
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"

# Installs the build into the folder DIR with the prefix /usr. Naming the component keeps the
# build's install_manifest.txt, which undoes a real install, as that install wrote it.
stage_install() {
    DESTDIR=$2 cmake --install "$1" --prefix /usr --component Unspecified >/dev/null
}
