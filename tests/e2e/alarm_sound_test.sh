#!/usr/bin/env bash
# The moment is heard where the notification server plays no sounds: the program plays the sound
# theme's alarm itself, once, on a sound server of the test's own (PulseAudio with a null sink,
# whose monitor is recorded), and asks the server for none (suppress-sound), also where the server
# lists "sound" but plays no sound-name (MATE's, GNOME Flashback's). Where the server plays it
# (GNOME Shell), where the desktop's event sounds are off (XSETTINGS), or where the server says do
# not disturb (Inhibited), nothing of the program's is heard. With no sound server, or a hung one, the notice comes and closing the window still ends
# the program within a second. Run on a private session bus (with_bus.sh) under Xvfb.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/notify_lib.sh"
{ export LC_ALL=en_US.UTF-8; } 2>/dev/null
. "$(dirname "$0")/sound_lib.sh"

start_sound_server

# A server without "sound": the program plays the alarm itself, once.
moment_with_server "body actions" Alarm
eventually_within 10 heard_once || fail "no alarm was heard (starts: $(sounds_heard))"
sleep 3
[ "$(sounds_heard)" = 1 ] || fail "the alarm was heard $(sounds_heard) times"
grep ' Notify ' "$NOTIFY_LOG" | grep -q sound-name && fail "a sound hint went to a server without sound"
stop_all
echo "ok: the alarm is heard once where the server plays none"

# A server that lists "sound" but plays no sound-name (was: no alarm at all): the program's, once.
moment_with_server "body actions sound" Listed
eventually_within 10 heard_once || fail "no alarm where the server lists sound (starts: $(sounds_heard))"
sleep 3
[ "$(sounds_heard)" = 1 ] || fail "the alarm was heard $(sounds_heard) times"
grep ' Notify ' "$NOTIFY_LOG" | grep -q sound-name && fail "a sound hint to a server that plays none"
grep ' Notify ' "$NOTIFY_LOG" | grep -q '"suppress-sound": True' ||
    fail "no suppress-sound beside the program's alarm: $(cat "$NOTIFY_LOG")"
stop_all
echo "ok: a server that lists sound and plays none: the program's alarm once, suppress-sound"

# GNOME Shell, which plays the sound a notice names: the hint alone, nothing played here. What
# the server is, is learned at the start.
start_notification_server "body actions sound"
as_gnome_shell
start_recording
start_minimised 2 Hinted
eventually_within 10 notified 1 || fail "Hinted: no notification: $(cat "$NOTIFY_LOG")"
grep ' Notify ' "$NOTIFY_LOG" | grep -q '"sound-name": "alarm-clock-elapsed"' ||
    fail "no sound hint: $(cat "$NOTIFY_LOG")"
grep ' Notify ' "$NOTIFY_LOG" | grep -q 'suppress-sound' && fail "suppress-sound with the hint"
sleep 4
[ "$(sounds_heard)" = 0 ] || fail "a second sound beside the server's ($(sounds_heard))"
stop_all
echo "ok: where the server plays the hint, only the hint"

# The desktop's event sounds off.
/usr/bin/python3 "$HERE/xsettings_owner.py" Net/EnableEventSounds=0 Net/SoundThemeName=freedesktop \
    >"$WORK/xsettings.log" 2>&1 &
XSETTINGS_PID=$!
settings_up() { grep -q ready "$WORK/xsettings.log"; }
eventually settings_up || fail "no XSETTINGS manager: $(cat "$WORK/xsettings.log")"
moment_with_server "body actions" Quiet
sleep 4
[ "$(sounds_heard)" = 0 ] || fail "heard with event sounds off ($(sounds_heard))"
stop_all
kill "$XSETTINGS_PID"; wait "$XSETTINGS_PID" 2>/dev/null || true; XSETTINGS_PID=
echo "ok: event sounds off: silence"

# Do not disturb on the notification server.
start_notification_server "body actions"
server_property org.freedesktop.Notifications Inhibited
start_recording
start_minimised 2 Inhibited
eventually_within 10 notified 1 || fail "Inhibited: no notification: $(cat "$NOTIFY_LOG")"
sleep 4
[ "$(sounds_heard)" = 0 ] || fail "heard while the server says do not disturb ($(sounds_heard))"
stop_all
echo "ok: do not disturb: silence"

# No sound server at all: the notice as ever, and the end within a second.
PULSE_SERVER=unix:$SOUND_DIR/nothing-here moment_with_server "body actions" Nowhere unrecorded
sleep 1
close_within_a_second "no sound server"
stop_all
echo "ok: no sound server: the notice, and the end in $ENDED_IN ms"

# A hung sound server: the notice, and the end within a second all the same.
kill -STOP "$SOUND_PID"
kill "$RECORD_PID" 2>/dev/null; RECORD_PID=
moment_with_server "body actions" Hung unrecorded
sleep 1
close_within_a_second "a hung sound server"
kill -CONT "$SOUND_PID"
stop_all
echo "PASS: the alarm once where the server plays none; silence with the hint, with event sounds off and with do not disturb; no or a hung sound server: the notice and the end within a second ($ENDED_IN ms)"
