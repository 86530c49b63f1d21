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

# Two settings folders whose files link to one file: one window for it.
mkdir -p "$WORK/linked"
ln -s "$XDG_CONFIG_HOME/Tallimar.conf" "$WORK/linked/Tallimar.conf"
[ -e "$XDG_CONFIG_HOME/Tallimar.conf" ] || printf '[data]\n' >"$XDG_CONFIG_HOME/Tallimar.conf"
[ "$(start_again XDG_CONFIG_HOME="$WORK/linked")" = 0 ] ||
    fail "a folder whose file links to this one did not hand over: $(cat "$WORK/again.log")"
[ "$(windows)" = 1 ] || fail "$(windows) windows for two links to one file"
echo "ok: two folders linking to one file, one window"

# No session bus: a second copy runs as before.
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$WORK" "$BIN" >"$WORK/nobus.log" 2>&1 &
nobus=$!
eventually two || fail "without a bus the second copy made no window: $(cat "$WORK/nobus.log")"
kill "$nobus"; wait "$nobus" 2>/dev/null || true

# Something else took the name of this settings file and answers any call: the start does not
# hand over to it (it ended with no window and no word) but runs its own window and says why.
name=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames | grep -o 'org\.example\.tallimar\.Store_[0-9a-f]*' | head -n1)
[ -n "$name" ] || fail "the running program holds no name on the bus"
kill "$first"; wait "$first" 2>/dev/null || true; APP_PID=
gone() { [ "$(windows)" = 0 ]; }
eventually gone || fail "the first window did not go"
/usr/bin/python3 -m dbusmock "$name" /org/example/tallimar org.example.tallimar.Instance \
    >"$WORK/squatter.log" 2>&1 &
squatter=$!
trap 'kill "$squatter" 2>/dev/null || true; cleanup' EXIT
squatting() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | grep -q "uint32 $squatter"
}
eventually squatting || fail "the squatter did not take $name: $(cat "$WORK/squatter.log")"
/usr/bin/python3 - "$name" <<'PY'
import sys, dbus
mock = dbus.SessionBus().get_object(sys.argv[1], '/org/example/tallimar')
for method, signature, out, code in (('Activate', 'a{sv}', '', ''), ('Store', '', 's', 'ret = ""')):
    mock.AddMethod('org.example.tallimar.Instance', method, signature, out, code,
                   dbus_interface='org.freedesktop.DBus.Mock')
PY
start_app
one() { [ "$(windows)" = 1 ]; }
eventually one || fail "with the name taken by another program no window came: $(cat "$WORK/out.log")"
grep -q 'held by another program' "$WORK/out.log" || fail "the start did not say why: $(cat "$WORK/out.log")"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=
kill "$squatter"; wait "$squatter" 2>/dev/null || true
echo "ok: a name taken by another program is not handed over to"

# The session bus frozen at the start: the window comes all the same, within 3 s, and closing it
# ends the program.
kill -STOP "$TALLIMAR_BUS_PID"
started_at=$(date +%s%N)
start_app
eventually one || { kill -CONT "$TALLIMAR_BUS_PID"; fail "no window with the bus frozen: $(cat "$WORK/out.log")"; }
shown_in=$(( ($(date +%s%N) - started_at) / 1000000 ))
win=$(xdotool search --all --onlyvisible --name '^Tallimar' | head -n1)
close_window "$win"
ended() { ! kill -0 "$APP_PID" 2>/dev/null; }
eventually ended || { kill -CONT "$TALLIMAR_BUS_PID"; fail "the program did not end with the bus frozen"; }
kill -CONT "$TALLIMAR_BUS_PID"
[ "$shown_in" -le 3000 ] || fail "the window came ${shown_in} ms after the start with the bus frozen"
echo "PASS: one window per settings file, another file's beside it, every copy without a bus, none handed to a squatter, a window in ${shown_in} ms on a frozen bus"
