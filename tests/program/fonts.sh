# Sourced, not run: the scripts' library under its former name, for scripts
# that source it from here.
source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"
