# Sourced, not run: use_fonts FOLDER makes the fonts in FOLDER the only ones
# the program finds, through a private fontconfig file (FONTCONFIG_FILE) that
# keeps the machine's rendering rules. The machine's own configuration is not
# touched. It exits the test as skipped (77) if FOLDER holds no font.
use_fonts() {
    local folder=$1
    if ! compgen -G "$folder/*.[ot]tf" >/dev/null; then
        echo "SKIP: no font in $folder (the download may have failed; see the program_fonts test)"
        exit 77
    fi
    local config_folder
    folder=$(realpath "$folder")
    config_folder=$(mktemp -d)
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
