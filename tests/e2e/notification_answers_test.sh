#!/usr/bin/env bash
# What comes back from the notification server: an action is taken only from the server that gave
# the notice its id, for that id (not for another program's notice, not from another sender, not
# from a server started anew that gave the same id to another program's notice); "Show" brings the
# window from another workspace to the one the person is on, active; and with the bus frozen while
# a notice waits for its answer, closing the window ends the program within a second. Run on a
# private session bus (with_bus.sh).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/notify_lib.sh"
{ export LC_ALL=en_US.UTF-8; } 2>/dev/null

hidden() { has_state "$win" _NET_WM_STATE_HIDDEN; }
not_hidden() { ! hidden; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ]; }
stop_app() { kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=; }

# Another program's notice, as the server numbers it; prints its id.
notify_as_another_program() {
    /usr/bin/python3 - <<'PY'
import dbus
bus = dbus.SessionBus()
server = bus.get_object('org.freedesktop.Notifications', '/org/freedesktop/Notifications')
print(int(server.Notify('Other', dbus.UInt32(0), '', 'Other', 'Its own notice', ['default', 'Show'],
                        dbus.Dictionary({}, signature='sv'), -1,
                        dbus_interface='org.freedesktop.Notifications')))
PY
}

start_notification_server "body actions"
start_minimised 2 Launch
eventually notified 1 || fail "no notification: $(cat "$NOTIFY_LOG")"
line=$(grep ' Notify ' "$NOTIFY_LOG")
[[ "$line" == *'"urgency": 2} 0' ]] || fail "not critical and never expiring: $line"

# The same id and action from another sender on the bus.
dbus-send --session --type=signal /org/freedesktop/Notifications \
    org.freedesktop.Notifications.ActionInvoked uint32:1 string:default
sleep 1
hidden || fail "another sender's signal brought the window back"

# Another program's notice from the same server, clicked: its id is not ours.
[ "$(notify_as_another_program)" = 2 ] || fail "the server did not give id 2"
invoke_default_action 2
sleep 1
hidden || fail "another program's notice brought the window back"

# The server started anew; another program's notice gets id 1 again and the person clicks it.
kill "$NOTIFY_PID"; wait "$NOTIFY_PID" 2>/dev/null || true
start_notification_server "body actions"
[ "$(notify_as_another_program)" = 1 ] || fail "the new server did not give id 1"
invoke_default_action 1
sleep 1
hidden || fail "another program's notice with the same id brought the window back"
echo "ok: another sender and a server started anew are not heard"

# A new moment set in the dialog is told to the new server, which numbers it 2. Its id 1 is the
# other program's notice: the ids the first server gave are gone with it (kept, the click on the
# other program's notice brought the window back).
xdotool windowactivate --sync "$win" 2>/dev/null || true
viewable() { xwininfo -id "$win" 2>/dev/null | grep -q IsViewable; }
eventually not_hidden && eventually viewable && eventually active ||
    fail "the window did not come back for the dialog"
dlg=$(open_configure "$win")
moment=$(( $(date +%s) + 12 ))
type_into "$dlg" $DATE_BOX "$(date -d "@$moment" +%m/%d/%Y)"
type_into "$dlg" $HOURS_BOX "$(date -d "@$moment" +%-H)"
type_into "$dlg" $MINUTES_BOX "$(date -d "@$moment" +%-M)"
type_into "$dlg" $SECONDS_BOX "$(date -d "@$moment" +%-S)"
click_at "$dlg" $OK_BUTTON
eventually bash -c "! xwininfo -id $dlg 2>/dev/null | grep -q IsViewable" || fail "the dialog did not close"
xdotool windowminimize "$win"
eventually hidden || fail "the window did not minimise"
eventually_within 30 notified 2 || fail "the new moment was not told: $(cat "$NOTIFY_LOG")"
invoke_default_action 1
sleep 1
hidden || fail "the other program's notice, id 1 of the new server, brought the window back"
invoke_default_action 2
eventually not_hidden || fail "the new server's notice of ours did not bring the window back"
echo "ok: the ids of a server started anew are its own"
kill "$NOTIFY_PID"; wait "$NOTIFY_PID" 2>/dev/null || true
start_notification_server "body actions"
[ "$(notify_as_another_program)" = 1 ] || fail "the third server did not give id 1"

# The window on the second workspace while the person is on the first: "Show" brings it here.
stop_app
start_minimised 2 Away
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool set_desktop_for_window "$win" 1
xdotool set_desktop 0
on_desktop() { [ "$(xdotool get_desktop_for_window "$win" 2>/dev/null)" = "$1" ]; }
eventually on_desktop 1 || fail "the window did not go to the second workspace"
eventually notified 2 || fail "no notification: $(cat "$NOTIFY_LOG")"
invoke_default_action 2 # this server's second notice, after the other program's
eventually on_desktop 0 || fail "the window stayed on workspace $(xdotool get_desktop_for_window "$win")"
eventually active || fail "the window is not the active one"
echo "ok: Show brings the window to the workspace the person is on"

# The bus freezes just before the moment; the notice waits for its answer; the window is closed.
stop_app
start_minimised 3 Frozen
sleep 2
kill -STOP "$TALLIMAR_BUS_PID"
below_zero() { [[ "$(title_of "$win")" =~ :-[0-9]+\ —\ Frozen$ ]]; }
eventually below_zero || fail "the count did not go on: '$(title_of "$win")'"
sleep 0.5
close_window "$win"
closed_at=$(date +%s%N)
for _ in $(seq 40); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.05; done
ended_in=$(( ($(date +%s%N) - closed_at) / 1000000 ))
kill -CONT "$TALLIMAR_BUS_PID"
kill -0 "$APP_PID" 2>/dev/null && fail "the program still runs ${ended_in} ms after its close"
wait "$APP_PID" && status=0 || status=$?
APP_PID=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/out.log")"
[ "$ended_in" -le 1000 ] || fail "the program ended ${ended_in} ms after its close"
echo "PASS: only the server's own answer for its own id, Show from another workspace, an end within a second on a frozen bus (${ended_in} ms)"
