#!/usr/bin/env bash
# A moment that comes back, a word before it, and the time since it, on the real program with its
# clock moved by libfaketime (preloaded into the program itself, so that the window's pid is the
# program's), against a notification server on the test's private bus. Expected instants come
# from Python's datetime, never from the program.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/notify_lib.sh"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=

FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
if [ ! -r "$FAKETIME_LIB" ]; then
    echo "SKIP: $FAKETIME_LIB is missing: install Debian's libfaketime"
    exit 77
fi

# A UTC date and time as seconds since 1970, and as the day serial the file keeps.
instant() { python3 -c "import datetime as d, sys; print(int(d.datetime.fromisoformat(sys.argv[1]).replace(tzinfo=d.timezone.utc).timestamp()))" "$1"; }
serial() { python3 -c "import datetime as d, sys; print(f'{(d.datetime.fromisoformat(sys.argv[1]) - d.datetime(1899, 12, 30)) / d.timedelta(days=1):.10f}')" "$1"; }

# Starts the program in UTC at the fake instant, its clock running on from there.
start_at() {
    local at=$1
    shift
    TZ=UTC LD_PRELOAD=$FAKETIME_LIB FAKETIME_FMT=%s FAKETIME="@$at" FAKETIME_DONT_FAKE_MONOTONIC=1 \
        start_app "$@"
}
stop_app() { kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; }
# "1 Days 2:3:4 — Title" (or "… since — Title") as seconds.
seconds_of() {
    [[ "$1" =~ ^(-?[0-9]+)\ Days\ (-?[0-9]+):(-?[0-9]+):(-?[0-9]+) ]] || return 1
    echo $(( ${BASH_REMATCH[1]} * 86400 + ${BASH_REMATCH[2]} * 3600 + ${BASH_REMATCH[3]} * 60 + ${BASH_REMATCH[4]} ))
}
left_now() { seconds_of "$(title_of "$win")"; }
notices() { grep -a ' Notify ' "$NOTIFY_LOG" || true; } # a log emptied under the server has NULs before

start_notification_server "body actions"

# A daily countdown set weeks ago, passing today's moment: told once, then the count is at once
# to tomorrow's.
store "[data]
date=$(serial 2027-05-10T09:00:00)
title=Standup
repeat=daily
"
start_at "$(instant 2027-06-01T08:59:56)"
win=$(window_matching ' Days ')
left=$(left_now)
[ "$left" -ge 1 ] && [ "$left" -le 4 ] || fail "before today's moment the title counts $left s"
eventually notified 1 || fail "today's moment was not told: $(cat "$NOTIFY_LOG")"
expect_in "$(notices)" '"urgency": 2'
next_day() { left=$(left_now) && [ "$left" -ge $((86400 - 5)) ] && [ "$left" -le 86400 ]; }
eventually next_day || fail "after the moment the title counts $(title_of "$win")"
sleep 1.5 # two more ticks: the moment is told once, not again on the next day's count
notified 1 || fail "the moment was told again: $(cat "$NOTIFY_LOG")"
echo "PASS: a daily countdown told its moment once and counts to tomorrow's ($left s)"
stop_app

# Reminders ten minutes and an hour before: the hour's time passed before the start, so only the
# ten minutes' is told, once, as an ordinary notice at its instant.
: > "$NOTIFY_LOG"
store "[data]
date=$(serial 2027-06-01T09:00:00)
title=Launch
remind=\"1h,10m\"
"
start_at "$(instant 2027-06-01T08:49:57)"
win=$(window_matching ' Days ')
eventually notified 1 || fail "the ten minutes' reminder was not told: $(cat "$NOTIFY_LOG")"
line=$(notices)
expect_in "$line" '"In 10 minutes: Launch"'
expect_in "$line" '"urgency": 1'
[[ "$line" != *sound-name* ]] || fail "a reminder asked for a sound: $line"
left=$(left_now)
[ "$left" -ge $((600 - 2)) ] && [ "$left" -le 600 ] || fail "the reminder was told with $left s left"
sleep 1.5
notified 1 || fail "the reminder was told again: $(cat "$NOTIFY_LOG")"
stop_app
# Started again after its time: not told late.
: > "$NOTIFY_LOG"
start_at "$(instant 2027-06-01T08:50:30)"
win=$(window_matching ' Days ')
sleep 1.5
notified 0 || fail "a reminder was told late after a restart: $(cat "$NOTIFY_LOG")"
stop_app
echo "PASS: a reminder is told once at its instant, and not after a restart past it"

# Count up: a day and five seconds after the moment, the time since it, without minus signs.
store "[data]
date=$(serial 2027-05-31T09:00:00)
title=Moved in
countup=on
"
start_at "$(instant 2027-06-01T09:00:05)"
win=$(window_matching ' since — Moved in$')
title=$(title_of "$win")
[[ "$title" =~ ^1\ Days\ 0:0:([5-9])\ since\ —\ Moved\ in$ ]] || fail "counting up, the title is: $title"
stop_app
echo "PASS: counting up, the title says the time since: $title"

# The menu by keyboard: Repeat, Every week; by mouse: Remind me, A day before. Each is its line in
# the file, nothing else changed.
store "[data]
date=$(serial 2027-06-10T09:00:00)
title=Menu
"
start_at "$(instant 2027-06-01T08:00:00)"
win=$(window_matching ' Days ')
xdotool windowactivate --sync "$win" 2>/dev/null || true
eventually bash -c "[ \"\$(xdotool getactivewindow)\" = $win ]" || fail "the window never became active"
xdotool key shift+F10; sleep 0.5; xdotool key Down Down Down Down Right; sleep 0.3; xdotool key Down Down Down Return
stored() { grep -qx "$1" "$XDG_CONFIG_HOME/Tallimar.conf"; }
eventually stored 'repeat=weekly' || fail "Every week by keyboard stored: $(cat "$XDG_CONFIG_HOME/Tallimar.conf")"
# By mouse: the menu at a point of the window, then its fifth row and the first of its submenu.
# A menu is a window the window manager does not manage (override-redirect), the newest last.
popup() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | while read -r w; do
    if xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes'; then echo "$w"; fi; done | tail -n1; }
xdotool mousemove --window "$win" 30 10 click 3
has_popup() { [ -n "$(popup)" ]; }
eventually has_popup || fail "no menu came up"
menu=$(popup)
eval "$(xdotool getwindowgeometry --shell "$menu")"
row=$(( HEIGHT / 7 )) # seven rows: no separator on the default countdown
xdotool mousemove $((X + WIDTH / 2)) $((Y + row * 4 + row / 2)) click 1
sub() { local m; m=$(popup); if [ -n "$m" ] && [ "$m" != "$menu" ]; then echo "$m"; fi; }
has_sub() { [ -n "$(sub)" ]; }
eventually has_sub || fail "Remind me opened no submenu"
submenu=$(sub)
eval "$(xdotool getwindowgeometry --shell "$submenu")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 6)) click 1
eventually stored 'remind=1d' || fail "A day before by mouse stored: $(cat "$XDG_CONFIG_HOME/Tallimar.conf")"
# Sound at the moment, the menu's last row: off by keyboard, on again by mouse.
xdotool key shift+F10; sleep 0.5; xdotool key Up Return
eventually stored 'sound=off' || fail "Sound at the moment by keyboard: $(cat "$XDG_CONFIG_HOME/Tallimar.conf")"
xdotool mousemove --window "$win" 30 10 click 3
eventually has_popup || fail "no menu came up"
menu=$(popup)
eval "$(xdotool getwindowgeometry --shell "$menu")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + row * 6 + row / 2)) click 1
eventually stored 'sound=on' || fail "Sound at the moment by mouse: $(cat "$XDG_CONFIG_HOME/Tallimar.conf")"
grep -qx 'title=Menu' "$XDG_CONFIG_HOME/Tallimar.conf" || fail "the title changed"
stop_app
echo "PASS: Repeat and Sound at the moment by keyboard, Remind me and Sound by mouse, kept in the file"

# From the command line: stored alone, and refused with status 2 and nothing written.
cp "$XDG_CONFIG_HOME/Tallimar.conf" "$WORK/before"
"$BIN" --repeat yearly --remind 1d,1h,10m --count-up on --sound off
for line in 'repeat=yearly' 'remind="1d,1h,10m"' 'countup=on' 'sound=off' 'title=Menu'; do
    stored "$line" || fail "after the command line, no '$line': $(cat "$XDG_CONFIG_HOME/Tallimar.conf")"
done
"$BIN" --list | grep -q '(repeat yearly; remind 1d,1h,10m; count-up on; sound off)' || fail "--list: $("$BIN" --list)"
cp "$XDG_CONFIG_HOME/Tallimar.conf" "$WORK/before"
for wrong in "--repeat fortnightly" "--remind 1w" "--count-up maybe" "--remind 0m" "--sound loud"; do
    status=0
    # shellcheck disable=SC2086
    "$BIN" $wrong 2>"$WORK/err" || status=$?
    [ "$status" = 2 ] && [ "$(wc -l <"$WORK/err")" = 1 ] || fail "'$wrong' ended with $status: $(cat "$WORK/err")"
    cmp -s "$XDG_CONFIG_HOME/Tallimar.conf" "$WORK/before" || fail "'$wrong' changed the file"
done
echo "PASS: --repeat, --remind and --count-up are stored, and wrong values refused with status 2"
