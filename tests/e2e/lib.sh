# Helpers for the end-to-end tests: the real binary on a real X display, driven and read as a person
# would, with xdotool and xprop. Each test runs on a private Xvfb (with_xvfb.sh) with its own
# settings folder.
set -Eeuo pipefail
# A command that fails outside a condition ends the test: it says which, never silently.
trap 'echo "FAIL: line $LINENO of ${BASH_SOURCE[0]##*/}: \"$BASH_COMMAND\" ended with $?" >&2' ERR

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
    # Xvfb can hand over its display a moment before it takes connections.
    if [ -n "${DISPLAY:-}" ]; then
        local tries=0
        until xdpyinfo >/dev/null 2>&1; do
            tries=$((tries + 1))
            [ $tries -lt 100 ] || fail "the X display $DISPLAY does not answer"
            sleep 0.05
        done
    fi
    "$BIN" "$@" >"$WORK/out.log" 2>&1 &
    APP_PID=$!
    # Xvfb now and then refuses a connection right after another client went away; that start is
    # not the program's doing, so it is made once more.
    sleep 0.3
    if ! kill -0 "$APP_PID" 2>/dev/null && grep -q 'could not connect to display' "$WORK/out.log"; then
        sleep 0.5
        "$BIN" "$@" >"$WORK/out.log" 2>&1 &
        APP_PID=$!
    fi
}

# The id of the first visible window of the program whose title matches the pattern.
window_matching() {
    window_found "${2:-100}" window_named "$1" || fail "no window titled '$1' appeared"
}
window_named() {
    xdotool search --all --onlyvisible --pid "$APP_PID" --name "$1" 2>/dev/null | head -n1 | grep .
}

# The program's visible dialog transient for the given window, found by its role: its caption is
# translated, and an error box is transient for the program, not for a window of it.
dialog_for() {
    local owner=$1 w transient
    for w in $(xdotool search --all --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG || continue
        transient=$(xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
        [ -n "$transient" ] && [ "$((transient))" = "$((owner))" ] && { echo "$w"; return 0; }
    done
    return 1
}
# Waits for the dialog of the given window, framed where a window manager runs; prints its id.
dialog_matching() {
    window_found "${2:-100}" dialog_for "$1" || fail "no dialog of window $1 appeared"
}

# Asks the finder (a command printing a window id) until it finds a window, up to the given tries
# a tenth of a second apart, and waits for the window manager's frame; prints the window's id.
window_found() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        local id
        id=$("$@" || true)
        if [ -n "$id" ]; then
            # Where with_xvfb.sh runs a window manager, it frames the window and moves it by the
            # frame: a click placed before that lands beside its mark.
            # Now and then openbox leaves a window unframed, seen with the error box that is
            # modal and transient for the program's group leader: a window it does not frame it
            # does not move either, so it is used as it is after a while.
            if [ -n "${TALLIMAR_WM:-}" ] && ! eventually_within 10 framed "$id"; then
                # Mapped once more, the window asks the window manager again (openbox then
                # frames one it had passed over); a busy machine needed more than one asking.
                local again
                for again in 1 2; do
                    xdotool windowunmap --sync "$id" 2>/dev/null || true
                    xdotool windowmap --sync "$id" 2>/dev/null || true
                    eventually_within 5 framed "$id" && break
                done
                # Still passed over: a window manager started afresh takes in every window that
                # is mapped (seen on a loaded machine, now and then, with any window).
                if ! framed "$id" && [ "${TALLIMAR_WM:-}" = openbox ]; then
                    echo "note: openbox passed over window $id; starting it afresh" >&2
                    openbox --replace --sm-disable >/dev/null 2>&1 &
                    eventually_within 10 framed "$id" || true
                fi
                framed "$id" ||
                    echo "note: the window manager did not frame window $id; using it unframed" >&2
            fi
            echo "$id"
            return 0
        fi
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended early: $(cat "$WORK/out.log")"
        sleep 0.1
    done
    return 1
}

# The window's title as the taskbar shows it (_NET_WM_NAME, UTF-8), read with xprop; xprop writes
# bytes beyond ASCII as octal escapes, which printf turns back.
title_of() {
    local raw
    raw=$(xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    printf '%b' "$raw"
}

# A window's client size and the place of its outer top-left corner (the frame's, where the
# window manager draws one), as "WxH+X+Y".
outer_geometry() {
    local extents left=0 top=0
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')
    if [ -n "$extents" ]; then
        left=${extents%%,*}
        top=$(echo "$extents" | cut -d, -f3 | tr -d ' ')
    fi
    xwininfo -id "$1" | awk -v l="$left" -v t="$top" '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x - l "+" y - t}'
}

# A window's outer size, frame included, and the place of its frame's corner, as "WxH+X+Y".
outer_frame() {
    local extents left=0 right=0 top=0 bottom=0
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extents" ] && IFS=, read -r left right top bottom <<<"$extents"
    xwininfo -id "$1" | awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" '
        /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
        END {print w + l + r "x" h + t + b "+" x - l "+" y - t}'
}

# Left-click at a point of a window's client area.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.2 # let the program take the click (and the focus) before anything else arrives
}

# The present local time as a day serial, to the second.
now_serial() {
    serial_at "$(date +%s)"
}

# A moment given in seconds since 1970 as a local day serial.
serial_at() {
    local epoch=$1 offset sign hours minutes
    offset=$(date -d "@$epoch" +%z)
    sign=${offset:0:1}; hours=$((10#${offset:1:2})); minutes=$((10#${offset:3:2}))
    awk -v e="$epoch" -v s="${sign}1" -v h="$hours" -v m="$minutes" \
        'BEGIN { printf "%.10f", (e + s * (h * 3600 + m * 60)) / 86400 + 25569 }'
}

# Where things are, in client coordinates: the main window's buttons, the Configure dialog's boxes
# and its links (the About group at 8, 32 of the dialog, the links inside it).
HELP_BUTTON="224 10"
TOP_BUTTON="224 29"
BACK_BUTTON="224 49"
DATE_BOX="103 226" # at its first digit
HOURS_BOX="105 203"
MINUTES_BOX="153 203"
SECONDS_BOX="201 203"
TITLE_BOX="150 250"
OK_BUTTON="160 284"
HOME_LINK="24 126"
MAIL_LINK="24 142"
SECOND_LINK="216 126"

store() {
    printf '%s' "$1" > "$XDG_CONFIG_HOME/Tallimar.conf"
}

# Clicks the main window's "?" and waits for the Configure dialog; prints its window id. A click on
# a window that the window manager is still restoring (openbox animates it) is lost: as a person
# would, it clicks again when no dialog came.
open_configure() {
    local main=$1 dlg
    for _ in 1 2 3; do
        click_at "$main" $HELP_BUTTON
        eventually_within 5 dialog_for "$main" >/dev/null && break
    done
    dlg=$(dialog_matching "$main")
    eventually focused "$dlg" || fail "the dialog did not take the focus"
    echo "$dlg"
}

framed() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '
}

focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Puts each character of the text that the keyboard lacks on a spare key, before the program
# starts and reads the keyboard map: xdotool's own remapping of a key for each character raced
# with the program taking the new map, and under load a digit was lost.
map_keys() {
    local char code
    for char in $(LC_ALL=C.UTF-8 grep -o -P '[^\x00-\x7f]' <<<"$1" | sort -u); do
        code=$(xmodmap -pke | awk 'NF == 3 && !found { print $2; found = 1 }')
        [ -n "$code" ] || fail "no spare key for '$char'"
        xmodmap -e "keycode $code = $(LC_ALL=C.UTF-8 printf 'U%04X' "'$char")"
    done
}

# Closes a window as a person does, with the window manager's Alt+F4 once it is the active one
# (a window activated under load took the keys a moment later, or not at all).
close_window() {
    local win=$1
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ] && break
        xdotool windowactivate "$win" 2>/dev/null || true
        sleep 0.1
    done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ] || fail "window $win never became active"
    xdotool key alt+F4
}

# Clicks into a box of a window, selects all of it and types the text.
type_into() {
    local win=$1 x=$2 y=$3 text=$4
    click_at "$win" "$x" "$y"
    xdotool key ctrl+a
    # xdotool reads the text in the C library's locale: UTF-8, whatever the program is under.
    # A character the keyboard lacks is put on a spare key first, and the program takes the new
    # keyboard map a moment later: such text is typed slowly.
    if LC_ALL=C.UTF-8 grep -q -P '[^\x00-\x7f]' <<<"$text"; then
        LC_ALL=C.UTF-8 xdotool type --delay 300 "$text"
    else
        xdotool type --delay 20 "$text"
    fi
    sleep 0.1
}

# Waits up to ten seconds for a command to succeed: on a machine loaded past its cores, the
# window manager took more than five to frame or minimise a window.
eventually() {
    eventually_within 10 "$@"
}

# Waits up to the given seconds for a command to succeed.
eventually_within() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
