# Makes sure the Debian packages named in the arguments are installed: installs the missing ones when
# run as root, otherwise prints the one command that would and stops.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages; install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    if [ -z "${TALLIMAR_APT_UPDATED:-}" ]; then
        apt-get update -qq
        export TALLIMAR_APT_UPDATED=1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libacl1-dev libattr1-dev
                libxcb1-dev libcanberra-dev
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext appstream
                fonts-dejavu-core fonts-liberation2)
TEST_PACKAGES=(libgtest-dev xvfb xdotool x11-utils x11-xserver-utils openbox weston xwayland qt6-wayland util-linux
               dbus-daemon dbus-bin python3-dbusmock xclip
               pulseaudio pulseaudio-utils libcanberra-pulse sound-theme-freedesktop python3-xlib
               at-spi2-core python3-pyatspi gsettings-desktop-schemas desktop-file-utils fonts-droid-fallback
               locales locales-all libfaketime tzdata libglib2.0-bin)
