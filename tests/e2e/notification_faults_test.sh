#!/usr/bin/env bash
# What the notification server does never reaches the countdown: a server that plays no sounds gets
# no sound hint; with no server, a server that answers with an error or one that never answers, the
# count goes on every second below zero, no error box appears, and the window still asks for
# attention. Run on a private session bus (with_bus.sh).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/notify_lib.sh"

# Starts the program with a target two seconds ahead, minimised, and waits until the count has
# gone below zero and on for a few seconds: each title change seen, none of them more than 2.5 s
# after the one before (a call that blocked the window for 3 s fails it; 1.5 s was within reach of
# this script's own polling on a busy machine).
count_past_the_moment() {
    start_minimised 2 Quiet
    local last="" changed_at seen=0 now
    changed_at=$(date +%s%N)
    while [ $seen -lt 6 ]; do
        local title
        title=$(title_of "$win")
        now=$(date +%s%N)
        if [ "$title" != "$last" ]; then
            last=$title
            changed_at=$now
            [[ "$title" =~ :-[0-9]+\ —\ Quiet$ ]] && seen=$((seen + 1))
        fi
        [ $(( (now - changed_at) / 1000000 )) -lt 2500 ] || fail "the count stood still at '$last'"
        sleep 0.05
    done
    # The program's only window is the main one: no error box.
    [ "$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '.' 2>/dev/null | wc -l)" -le 1 ] ||
        fail "another window appeared: $(xdotool search --all --onlyvisible --pid "$APP_PID" --name '.' getwindowname %@)"
    has_state "$win" _NET_WM_STATE_DEMANDS_ATTENTION ||
        fail "the window does not ask for attention: $(xprop -id "$win" _NET_WM_STATE)"
}

stop_app() {
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
}

# A server without sounds: one notification, no sound hint.
start_notification_server "body actions"
count_past_the_moment
stop_app
notified 1 || fail "not one notification: $(cat "$NOTIFY_LOG")"
grep ' Notify ' "$NOTIFY_LOG" | grep -q 'sound-name' && fail "a sound hint to a server without sounds"
grep ' Notify ' "$NOTIFY_LOG" | grep -q '"urgency": 2' || fail "no urgency: $(cat "$NOTIFY_LOG")"
kill "$NOTIFY_PID"; wait "$NOTIFY_PID" 2>/dev/null || true; NOTIFY_PID=
echo "ok: a server without sounds"

# No server on the bus, and no bus at all.
no_notification_server
count_past_the_moment
stop_app
echo "ok: no server"
bus=$DBUS_SESSION_BUS_ADDRESS
export DBUS_SESSION_BUS_ADDRESS=unix:path=$WORK/no-bus
count_past_the_moment
stop_app
export DBUS_SESSION_BUS_ADDRESS=$bus
echo "ok: no bus"

# A server that answers every call with an error, and one that never answers.
for kind in error hung; do
    case $kind in
        error) code='raise dbus.exceptions.DBusException("refused", name="org.example.Refused")' ;;
        hung) code='time.sleep(60)' ;;
    esac
    /usr/bin/python3 -m dbusmock org.freedesktop.Notifications /org/freedesktop/Notifications \
        org.freedesktop.Notifications -l "$NOTIFY_LOG" >"$WORK/dbusmock.out" 2>&1 &
    NOTIFY_PID=$!
    /usr/bin/python3 - "$code" <<'PY'
import sys, time, dbus
bus = dbus.SessionBus()
for _ in range(100):
    if bus.name_has_owner('org.freedesktop.Notifications'):
        break
    time.sleep(0.05)
mock = bus.get_object('org.freedesktop.Notifications', '/org/freedesktop/Notifications')
code = 'import time\n' + sys.argv[1]
mock.AddMethod('', 'GetCapabilities', '', 'as', code, dbus_interface='org.freedesktop.DBus.Mock')
mock.AddMethod('', 'Notify', 'susssasa{sv}i', 'u', code, dbus_interface='org.freedesktop.DBus.Mock')
PY
    : > "$NOTIFY_LOG"
    count_past_the_moment
    # Closed as a person closes it (the window manager's Alt+F4), the program ends at once, even
    # with a call to the server still waiting for its answer.
    close_window "$win"
    for _ in $(seq 30); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end within 3 s of its close"
    wait "$APP_PID" && status=0 || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/out.log")"
    APP_PID=
    kill "$NOTIFY_PID"; wait "$NOTIFY_PID" 2>/dev/null || true; NOTIFY_PID=
    echo "ok: a server that is $kind"
done
echo "PASS: no sound hint without sounds; no server, an error or a hung server never reach the count"
