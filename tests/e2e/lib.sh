# Helpers for the end-to-end tests: the real binary on a real X display, driven and read as a person
# would, with xdotool and xprop. Each test runs under xvfb-run with its own settings folder.
set -euo pipefail

BIN=${1:?usage: $0 path/to/tallimar}
WORK=$(mktemp -d)
export XDG_CONFIG_HOME=$WORK/config
mkdir -p "$XDG_CONFIG_HOME"
APP_PID=

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_app() {
    "$BIN" "$@" >"$WORK/out.log" 2>&1 &
    APP_PID=$!
}

# The id of the first visible window of the program whose title matches the pattern.
window_matching() {
    local pattern=$1 tries=${2:-100}
    for _ in $(seq "$tries"); do
        local id
        id=$(xdotool search --onlyvisible --pid "$APP_PID" --name "$pattern" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended early: $(cat "$WORK/out.log")"
        sleep 0.1
    done
    fail "no window titled '$pattern' appeared"
}

title_of() {
    xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# Left-click at a point of a window's client area.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The present local time as a day serial, to the second.
now_serial() {
    local epoch offset sign hours minutes
    epoch=$(date +%s)
    offset=$(date +%z)
    sign=${offset:0:1}; hours=$((10#${offset:1:2})); minutes=$((10#${offset:3:2}))
    awk -v e="$epoch" -v s="${sign}1" -v h="$hours" -v m="$minutes" \
        'BEGIN { printf "%.10f", (e + s * (h * 3600 + m * 60)) / 86400 + 25569 }'
}

store() {
    printf '%s' "$1" > "$XDG_CONFIG_HOME/Tallimar.conf"
}
