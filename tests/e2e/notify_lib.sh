# Helpers for the notification tests: a real notification server on the test's private session bus
# (with_bus.sh), with its call log.
NOTIFY_LOG=$WORK/notify.log
NOTIFY_PID=

[ -n "${TALLIMAR_BUS_PID:-}" ] || fail "no private session bus: run under with_bus.sh"

notify_cleanup() {
    [ -n "$NOTIFY_PID" ] && kill "$NOTIFY_PID" 2>/dev/null || true
    cleanup
}
trap notify_cleanup EXIT

# The pid of the process that owns a name on the bus; empty when nobody does.
owner_pid() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null |
        sed -n 's/^ *uint32 //p'
}

# Starts python3-dbusmock's notification_daemon with the capabilities given (a space-separated
# list) and waits until it owns its name on the bus: it, and nothing else installed here.
start_notification_server() {
    : > "$NOTIFY_LOG"
    /usr/bin/python3 -m dbusmock --template notification_daemon -l "$NOTIFY_LOG" \
        -p "{\"capabilities\": \"$1\"}" >"$WORK/dbusmock.out" 2>&1 &
    NOTIFY_PID=$!
    server_up() { [ "$(owner_pid org.freedesktop.Notifications)" = "$NOTIFY_PID" ]; }
    eventually server_up || fail "the notification server did not start, or another answers: owner $(owner_pid org.freedesktop.Notifications), ours $NOTIFY_PID: $(cat "$WORK/dbusmock.out")"
}

# The server started gets a property that is true: server_property INTERFACE NAME (Plasma's
# org.freedesktop.Notifications Inhibited, dunst's org.dunstproject.cmd0 paused).
server_property() {
    /usr/bin/python3 - "$1" "$2" <<'PY' || fail "the server took no $2 property"
import sys, dbus
mock = dbus.SessionBus().get_object('org.freedesktop.Notifications', '/org/freedesktop/Notifications')
mock.AddProperty(sys.argv[1], sys.argv[2], dbus.Boolean(True),
                 dbus_interface='org.freedesktop.DBus.Mock')
PY
}

# The server started answers GetServerInformation as GNOME Shell does (its name "gnome-shell").
as_gnome_shell() {
    /usr/bin/python3 - <<'PY' || fail "the server took no other GetServerInformation"
import dbus
mock = dbus.SessionBus().get_object('org.freedesktop.Notifications', '/org/freedesktop/Notifications')
mock.AddMethod('org.freedesktop.Notifications', 'GetServerInformation', '', 'ssss',
               'ret = ("gnome-shell", "GNOME", "43.9", "1.2")',
               dbus_interface='org.freedesktop.DBus.Mock')
PY
}

# Nobody answers for notifications on the bus (no server started on demand either).
no_notification_server() {
    [ -z "$(owner_pid org.freedesktop.Notifications)" ] ||
        fail "something answers for notifications: pid $(owner_pid org.freedesktop.Notifications)"
    dbus-send --session --print-reply --dest=org.freedesktop.Notifications \
        /org/freedesktop/Notifications org.freedesktop.Notifications.GetServerInformation \
        >/dev/null 2>&1 && fail "a notification server was started on demand"
    return 0
}

# The server's log holds exactly this many Notify calls.
notified() {
    [ "$(grep -c ' Notify ' "$NOTIFY_LOG" || true)" -eq "$1" ]
}

# The text holds the fragment, as it stands.
expect_in() {
    [[ "$1" == *"$2"* ]] || fail "'$2' is not in: $1"
}

has_state() {
    xprop -id "$1" _NET_WM_STATE | grep -q "$2"
}

# The server says the person took the default action of notification id.
invoke_default_action() {
    /usr/bin/python3 - "$1" <<'PY'
import sys, dbus
bus = dbus.SessionBus()
mock = bus.get_object('org.freedesktop.Notifications', '/org/freedesktop/Notifications')
mock.EmitSignal('org.freedesktop.Notifications', 'ActionInvoked', 'us',
                [dbus.UInt32(int(sys.argv[1])), 'default'],
                dbus_interface='org.freedesktop.DBus.Mock')
PY
}

# Stores a target the given seconds ahead with the given title, starts the program and minimises its
# window, as a window counting down in the background would be (not the active one); sets win, and
# MOMENT to the target in seconds since 1970.
start_minimised() {
    local target
    MOMENT=$(( $(date +%s) + $1 ))
    target=$(serial_at "$MOMENT")
    store "[data]
date=$target
title=$2
"
    start_app
    win=$(window_matching ' Days ')
    # Asked again while it is not minimised: once in a CI run openbox took the window late, and
    # a request sent before that was never carried out.
    minimised() { has_state "$win" _NET_WM_STATE_HIDDEN || { xdotool windowminimize "$win"; false; }; }
    eventually_within 20 minimised ||
        fail "the window did not minimise (window manager running: $(pgrep -c openbox || true))"
}
