# The Debian packages the scripts need, and how they are installed: by root, without recommends,
# one line a step; anyone else is told the one command that installs them.

# Whether a package is installed.
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# A display to show the window on: X11 or Wayland.
have_display() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]
}

# Makes sure the Debian packages named in the arguments are installed: installs the missing ones when
# run as root, otherwise prints the one command that would and stops.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        installed "$p" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local line="apt-get install --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Tallimar needs ${#missing[@]} Debian packages that are not installed. Install them as root" >&2
        echo "(or put 'sudo ' before apt-get where sudo is set up), then run this again:" >&2
        echo "  su -c 'apt-get update && $line'" >&2
        exit 1
    fi
    # Said before, not after: these start a service in every user's session once installed.
    for p in "${missing[@]}"; do
        case $p in
        pulseaudio) echo "Note: pulseaudio (for the alarm sound test) starts a sound server in every user's session." >&2 ;;
        esac
    done
    if [ -z "${TALLIMAR_APT_UPDATED:-}" ]; then
        echo "Reading the package lists (apt-get update)..." >&2
        apt-get update -qq
        export TALLIMAR_APT_UPDATED=1
    fi
    local summary log
    # apt answers "no" here and so ends with 1: only what it printed counts.
    summary=$(LC_ALL=C apt-get install --no-install-recommends --assume-no "${missing[@]}" 2>/dev/null |
        sed -n 's/^\([0-9]*\) newly installed.*/\1 packages/p; s/^Need to get \([^ ]* [^ ]*\).*/\1 to download/p;
                s/^After this operation, \([^ ]* [^ ]*\) of additional.*/\1 of disk/p' | paste -sd, - | sed 's/,/, /g' || true)
    echo "Installing ${#missing[@]} packages named here, with what they need (${summary:-sizes unknown})..." >&2
    log=$(mktemp)
    local start=$SECONDS
    if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends \
        "${missing[@]}" >"$log" 2>&1; then
        tail -n 30 "$log" >&2
        rm -f "$log"
        echo "Installing failed: $line" >&2
        exit 1
    fi
    rm -f "$log"
    echo "Installed in $((SECONDS - start)) s." >&2
}

# Run as root in a tree another user owns (a clone in their home): the packages are root's to
# install, the build is the owner's, so that nothing in the tree becomes root's. Runs the script
# again as the owner, in the owner's home; returns where there is nothing to hand over.
build_as_owner() {
    [ "$(id -u)" -eq 0 ] || return 0
    local owner
    owner=$(stat -c %U .)
    [ "$owner" != root ] || return 0
    echo "Building as $owner, who owns this tree (the packages were installed as root)." >&2
    local home keep=()
    home=$(getent passwd "$owner" | cut -d: -f6)
    # The owner's own session (sudo in their desktop) is kept; root's is no use to them.
    local v
    for v in XDG_RUNTIME_DIR XAUTHORITY; do
        [ -n "${!v:-}" ] && [ "$(stat -c %U "${!v}" 2>/dev/null)" = "$owner" ] || keep+=(-u "$v")
    done
    exec runuser -u "$owner" -- env "${keep[@]}" HOME="$home" USER="$owner" LOGNAME="$owner" "$@"
}

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libacl1-dev libattr1-dev
                libxcb1-dev libcanberra-dev
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext appstream
                fonts-dejavu-core fonts-liberation2)
# A virtual display for a machine without one (xvfb-run needs xauth).
HEADLESS_PACKAGES=(xvfb xauth)
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool x11-utils x11-xserver-utils openbox weston xwayland qt6-wayland util-linux
               dbus-daemon dbus-bin python3-dbusmock xclip
               pulseaudio-utils libcanberra-pulse sound-theme-freedesktop python3-xlib
               at-spi2-core python3-pyatspi orca speech-dispatcher gsettings-desktop-schemas
               desktop-file-utils fonts-droid-fallback
               locales locales-all libfaketime tzdata libglib2.0-bin)
# The alarm test's sound server: PipeWire's where it is installed (a desktop that has it would
# otherwise get PulseAudio beside it), PulseAudio elsewhere.
if installed pipewire-pulse; then
    TEST_PACKAGES+=(pipewire-pulse wireplumber)
else
    TEST_PACKAGES+=(pulseaudio)
fi
