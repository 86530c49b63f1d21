#!/usr/bin/env bash
# The moment a countdown reaches: one desktop notification through a real notification server
# (python3-dbusmock's notification_daemon on a private session bus), the window asking for attention,
# the count going on below zero; the notification's default action brings the window back; a second
# start after the moment announces nothing. Run on a private session bus (with_bus.sh).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/notify_lib.sh"

start_notification_server "body actions sound"
as_gnome_shell # a server that plays the sound a notice names: the notice asks it to

# The program in US English (Qt's own locale data: no C library locale needed), so that the body's
# date and time are known.
{ export LC_ALL=en_US.UTF-8; } 2>/dev/null
start_minimised 3 Launch

below_zero() { [[ "$(title_of "$win")" =~ ^0\ Days\ 0:0:-[0-9]+\ —\ Launch$ ]]; }
for _ in 1 2 3; do eventually below_zero && break; done
below_zero || fail "the count did not go below zero: '$(title_of "$win")'"
eventually notified 1 || fail "no notification: $(cat "$NOTIFY_LOG")"
eventually has_state "$win" _NET_WM_STATE_DEMANDS_ATTENTION ||
    fail "the window does not ask for attention: $(xprop -id "$win" _NET_WM_STATE)"

line=$(grep ' Notify ' "$NOTIFY_LOG")
echo "server log: $line"
expect_in "$line" '"Tallimar" 0 "tallimar" "Launch" "The countdown to '
expect_in "$line" '["default", "Show"]'
expect_in "$line" '"urgency": 2'
expect_in "$line" '"desktop-entry": "org.example.tallimar"'
expect_in "$line" '"sound-name": "alarm-clock-elapsed"'
# The body names the moment in the locale's short date format and its time with the seconds.
expect_in "$line" "The countdown to $(LC_ALL=C date -d @$MOMENT '+%-m/%-d/%Y %-I:%M:%S %p') has ended."

sleep 2 # and no second notification comes while the count goes on
notified 1 || fail "more than one notification: $(cat "$NOTIFY_LOG")"

# The person clicks the notification: the window comes back, in front and active.
invoke_default_action 1
not_hidden() { ! has_state "$win" _NET_WM_STATE_HIDDEN; }
eventually not_hidden || fail "the window stayed minimised: $(xprop -id "$win" _NET_WM_STATE)"
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ]; }
eventually active || fail "the window is not the active one"
no_attention() { ! has_state "$win" _NET_WM_STATE_DEMANDS_ATTENTION; }
eventually no_attention || fail "the window still asks for attention once active"

# A start after the moment announces nothing.
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
: > "$NOTIFY_LOG"
start_app
win=$(window_matching ' Days ')
eventually below_zero || fail "the count is not below zero after the moment: '$(title_of "$win")'"
sleep 2
notified 0 || fail "a target already due was announced: $(cat "$NOTIFY_LOG")"
echo "PASS: one notification with its fields, attention asked, the default action shows the window"
