#!/usr/bin/env bash
# The moment is heard once, and never under do not disturb, however the desktop says it: dunst
# paused (org.dunstproject.cmd0 "paused"), xfce4-notifyd's do-not-disturb (xfconf) and GNOME's
# banners off (the settings portal), each a mock of its D-Bus interface: silence and one notice.
# Three countdowns whose moments meet give one alarm, as loud as one for as long as one; a frozen
# notification server holds the alarm back by no more than 300 ms; the countdown's own sound
# switched off (--sound off) is silence with the notice. Run on a private session bus (with_bus.sh)
# under Xvfb, with a sound server of the test's own (sound_lib.sh).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/notify_lib.sh"
{ export LC_ALL=en_US.UTF-8; } 2>/dev/null
. "$(dirname "$0")/sound_lib.sh"
MOCKS= OTHERS= WATCHERS=
servers_cleanup() {
    for pid in $MOCKS; do kill -CONT "$pid" 2>/dev/null; kill "$pid" 2>/dev/null || true; done
    for pid in $OTHERS $WATCHERS; do kill "$pid" 2>/dev/null || true; done
    sound_cleanup
}

# Notes in streams the time each stream starts on the sound server, from its own event list.
watch_streams() {
    : >"$SOUND_DIR/streams"
    pactl subscribe 2>/dev/null | while read -r line; do
        case $line in *"'new' on sink-input"*) date +%s%N >>"$SOUND_DIR/streams";; esac
    done &
    WATCHERS+=" $!"
}
trap servers_cleanup EXIT

# A mock of one more service: python3-dbusmock on NAME, its object PATH and interface IFACE, with
# a method GetProperty/Read (two strings in, a variant out) that answers VALUE for the two strings
# given and an error for any other (the portal's event-sounds, asked here too, is not set).
start_mock() {
    local name=$1 path=$2 iface=$3 method=$4 first=$5 second=$6 value=$7
    /usr/bin/python3 -m dbusmock "$name" "$path" "$iface" >"$WORK/mock-$method.out" 2>&1 &
    MOCKS+=" $!"
    mock_up() { [ -n "$(owner_pid "$name")" ]; }
    eventually mock_up || fail "the mock of $name did not start: $(cat "$WORK/mock-$method.out")"
    /usr/bin/python3 - "$name" "$path" "$iface" "$method" "$first" "$second" "$value" <<'PY' ||
import sys, dbus
name, path, iface, method, first, second, value = sys.argv[1:]
mock = dbus.SessionBus().get_object(name, path)
mock.AddMethod(iface, method, 'ss', 'v',
               'if list(args) != [%r, %r]:\n'
               '    raise dbus.exceptions.DBusException("not set", name="org.example.NotSet")\n'
               'ret = dbus.Boolean(%s)' % (first, second, value),
               dbus_interface='org.freedesktop.DBus.Mock')
PY
        fail "the mock of $name took no $method"
}

stop_mocks() {
    for pid in $MOCKS; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    MOCKS=
}

# Starts the program on a moment 2 s ahead with the server mock, waits for the one notice, and
# for 4 s more: nothing may be heard.
silent_moment() {
    start_recording
    start_minimised 2 "$1"
    eventually_within 10 notified 1 || fail "$1: no notification: $(cat "$NOTIFY_LOG")"
    sleep 4
    [ "$(sounds_heard)" = 0 ] || fail "$1: heard ($(sounds_heard)) under do not disturb"
    notified 1 || fail "$1: not one notice: $(grep -c ' Notify ' "$NOTIFY_LOG")"
    grep ' Notify ' "$NOTIFY_LOG" | grep -q sound-name && fail "$1: a sound hint under do not disturb"
    stop_all
}

start_sound_server

# One alarm alone, for the length of one (the three countdowns' below are measured against it).
moment_with_server "body actions" One
eventually_within 10 heard_once || fail "no alarm was heard (starts: $(sounds_heard))"
# Played to its end: no stream plays on the sound server, and the recording (which parec writes
# in pieces) has stayed the same for two seconds.
LAST_LOUD= LOUD_SINCE=0
played_out() {
    local now
    [ -z "$(pactl list short sink-inputs 2>/dev/null)" ] || return 1
    now=$(loud_seconds)
    if [ "$now" != "$LAST_LOUD" ]; then
        LAST_LOUD=$now LOUD_SINCE=$(date +%s%N)
        return 1
    fi
    [ "$now" != 0.00 ] && [ $(( $(date +%s%N) - LOUD_SINCE )) -ge 2000000000 ]
}
eventually_within 30 played_out || fail "the alarm did not end"
ONE=$(loud_seconds)
stop_all
awk -v one="$ONE" 'BEGIN { exit !(one > 0.3) }' || fail "one alarm was loud for $ONE s only"
echo "ok: one alarm is loud for $ONE s"

# dunst paused: its notices held back, and no sound.
start_notification_server "body actions"
server_property org.dunstproject.cmd0 paused
silent_moment Paused
echo "ok: dunst paused: silence and one notice"

# xfce4-notifyd's do-not-disturb, as xfconf says it.
start_mock org.xfce.Xfconf /org/xfce/Xfconf org.xfce.Xfconf GetProperty \
    xfce4-notifyd /do-not-disturb True
start_notification_server "body actions"
silent_moment Xfconf
stop_mocks
echo "ok: xfce4-notifyd's do-not-disturb: silence and one notice"

# GNOME's banners off, read through the settings portal.
start_mock org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
    org.freedesktop.portal.Settings Read org.gnome.desktop.notifications show-banners False
start_notification_server "body actions"
silent_moment Banners
stop_mocks
echo "ok: GNOME's banners off: silence and one notice"

# The countdown's own sound off.
start_notification_server "body actions"
start_recording
MOMENT=$(( $(date +%s) + 3 ))
"$BIN" --set "$(date -d "@$MOMENT" '+%Y-%m-%d %H:%M:%S')" --title Muted --sound off ||
    fail "--sound off was refused"
grep -q '^sound=off' "$XDG_CONFIG_HOME/Tallimar.conf" || fail "no sound=off: $(cat "$XDG_CONFIG_HOME/Tallimar.conf")"
start_app
eventually_within 10 notified 1 || fail "Muted: no notification: $(cat "$NOTIFY_LOG")"
sleep 4
[ "$(sounds_heard)" = 0 ] || fail "heard with the countdown's sound off ($(sounds_heard))"
stop_all
"$BIN" --sound on || fail "--sound on was refused"
echo "ok: the countdown's sound off: silence and one notice"

# Three countdowns on the same moment: one alarm, as loud and as long as one. The streams the
# sound server is given are counted from its own event list; the loud time is measured as one
# alarm's was (one alarm alone measured 1.5 to 1.8 s from run to run: the recorder's jitter).
start_notification_server "body actions"
start_recording
watch_streams
MOMENT=$(( $(date +%s) + 4 ))
for name in Alpha Beta Gamma; do
    "$BIN" -c "$name" --set "$(date -d "@$MOMENT" '+%Y-%m-%d %H:%M:%S')" --title "$name" ||
        fail "--set for $name"
    "$BIN" -c "$name" >"$WORK/$name.log" 2>&1 &
    OTHERS+=" $!"
done
eventually_within 15 notified 3 || fail "not three notices: $(grep -c ' Notify ' "$NOTIFY_LOG")"
LAST_LOUD=
eventually_within 30 played_out || fail "the alarms did not end"
THREE=$(loud_seconds)
[ "$(sounds_heard)" = 1 ] || fail "three countdowns: $(sounds_heard) alarms"
[ "$(wc -l <"$SOUND_DIR/streams")" = 1 ] ||
    fail "three countdowns played $(wc -l <"$SOUND_DIR/streams") streams"
awk -v one="$ONE" -v three="$THREE" 'BEGIN { d = three - one; if (d < 0) d = -d; exit !(d <= one / 10 + 0.35) }' ||
    fail "three countdowns were loud for $THREE s, one for $ONE s"
for pid in $OTHERS; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
OTHERS=
stop_all
echo "ok: three countdowns on one moment: one alarm, loud for $THREE s (one: $ONE s)"

# A frozen notification server: the alarm comes within 300 ms of the moment all the same. When a
# stream starts on the sound server is read from its own event list.
start_notification_server "body actions"
start_recording
for pid in $WATCHERS; do kill "$pid" 2>/dev/null || true; done
WATCHERS=
watch_streams
start_minimised 3 Frozen
sleep 1
kill -STOP "$NOTIFY_PID"
stream_started() { [ -s "$SOUND_DIR/streams" ]; }
eventually_within 10 stream_started || fail "a frozen server: no alarm"
LATE=$(( ($(head -1 "$SOUND_DIR/streams") - MOMENT * 1000000000) / 1000000 ))
[ "$LATE" -le 300 ] || fail "a frozen server: the alarm came $LATE ms after the moment"
kill -CONT "$NOTIFY_PID"
stop_all
echo "PASS: dunst paused, xfconf's do-not-disturb, GNOME's banners off and the countdown's sound off are silence with one notice; three meeting countdowns one alarm; a frozen server's alarm $LATE ms after the moment"
