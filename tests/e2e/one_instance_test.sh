#!/usr/bin/env bash
# Started twice, as from the menu: the second start brings the running window to the front
# (restored, on the workspace the person is on, active) and ends with status 0, so there is one
# window for one settings file. A start with another settings folder is another countdown with a
# window of its own; without a session bus a second copy runs as it always did.
. "$(dirname "$0")/lib.sh"

hidden() { has_state "$main" _NET_WM_STATE_HIDDEN; }
not_hidden() { ! hidden; }
has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "$2"; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]; }
on_desktop() { [ "$(xdotool get_desktop_for_window "$main" 2>/dev/null)" = "$1" ]; }
windows() { xdotool search --all --onlyvisible --name '^Tallimar' 2>/dev/null | wc -l; }

# Starts the program once more with the environment given and waits for it to end; prints its
# exit status.
start_again() {
    env "$@" "$BIN" >"$WORK/again.log" 2>&1 &
    local again=$! status=0
    for _ in $(seq 50); do kill -0 "$again" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$again" 2>/dev/null; then
        kill "$again"
        echo running
        return 0
    fi
    wait "$again" || status=$?
    echo "$status"
}

start_app
main=$(window_matching '^Tallimar$')
first=$APP_PID

# Minimised: the second start restores it.
xdotool windowminimize "$main"
eventually hidden || fail "the window did not minimise"
[ "$(start_again)" = 0 ] || fail "the second start did not end with 0: $(cat "$WORK/again.log")"
eventually not_hidden || fail "the window stayed minimised"
eventually active || fail "the window is not the active one"
[ "$(windows)" = 1 ] || fail "$(windows) windows"
kill -0 "$first" 2>/dev/null || fail "the first one ended"

# On another workspace: the second start brings it to the person's.
xdotool set_desktop_for_window "$main" 1
xdotool set_desktop 0
eventually on_desktop 1 || fail "the window did not go to the second workspace"
[ "$(start_again)" = 0 ] || fail "the second start did not end with 0: $(cat "$WORK/again.log")"
eventually on_desktop 0 || fail "the window stayed on workspace $(xdotool get_desktop_for_window "$main")"
eventually active || fail "the window is not the active one"
echo "ok: a second start brings the first window to the front and ends"

# The same settings file however its folder is spelt: through a link, with "..", doubled slashes.
ln -s "$XDG_CONFIG_HOME" "$WORK/config-link"
for spelling in "$WORK/config-link" "$XDG_CONFIG_HOME/../config//" "$WORK//config/."; do
    [ "$(start_again XDG_CONFIG_HOME="$spelling")" = 0 ] ||
        fail "a start with the folder spelt $spelling did not hand over: $(cat "$WORK/again.log")"
    [ "$(windows)" = 1 ] || fail "$(windows) windows with the folder spelt $spelling"
done

# The session bus found where the desktop puts it when no variable names it: XDG_RUNTIME_DIR/bus
# (with_bus.sh makes its socket under that name; libdbus takes no link there).
bus_socket=$(sed -n 's/^unix:path=\([^,]*\).*/\1/p' <<<"$DBUS_SESSION_BUS_ADDRESS")
[ -S "$bus_socket" ] && [ "${bus_socket##*/}" = bus ] ||
    fail "the private bus has no socket named bus: $DBUS_SESSION_BUS_ADDRESS"
[ "$(start_again -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="${bus_socket%/*}")" = 0 ] ||
    fail "with the bus only in XDG_RUNTIME_DIR the second start did not hand over: $(cat "$WORK/again.log")"
[ "$(windows)" = 1 ] || fail "$(windows) windows with the bus only in XDG_RUNTIME_DIR"
echo "ok: one name for every spelling of the folder, and the bus found in XDG_RUNTIME_DIR"

# Another settings folder: another countdown, beside the first.
mkdir -p "$WORK/other"
XDG_CONFIG_HOME=$WORK/other "$BIN" >"$WORK/other.log" 2>&1 &
other=$!
two() { [ "$(windows)" = 2 ]; }
eventually two || fail "a start with another settings folder made no window: $(cat "$WORK/other.log")"
kill "$other"; wait "$other" 2>/dev/null || true

# No session bus: a second copy runs as before.
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$WORK" "$BIN" >"$WORK/nobus.log" 2>&1 &
nobus=$!
eventually two || fail "without a bus the second copy made no window: $(cat "$WORK/nobus.log")"
kill "$nobus"; wait "$nobus" 2>/dev/null || true
echo "PASS: one window per settings file, another file's beside it, every copy without a bus"
