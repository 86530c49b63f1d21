#!/usr/bin/env bash
# A person sets a target in the Configure dialog: "?", a date typed as people write it, a time (the
# hours in Persian digits, as a Persian keyboard types them, one digit too many in the minutes) and
# a title, then "OK". The store
# then holds the exact number text, the title bar counts down, and a restart shows the same.
. "$(dirname "$0")/lib.sh"
export LC_ALL=en_GB.UTF-8 # the date box reads DD/MM/YYYY

map_keys "۱۸"
start_app
main=$(window_matching '^Tallimar$')
dlg=$(open_configure "$main")
geometry=$(outer_geometry "$dlg")
[ "$geometry" = "335x299+261+198" ] || fail "the dialog is at $geometry"
click_at "$dlg" $DATE_BOX
xdotool type --delay 20 "24/12/2030"
type_into "$dlg" $HOURS_BOX "۱۸"
xdotool key Tab ctrl+a
xdotool type --delay 20 "305"    # minutes: the 5 would make 305 and is refused (was stored 59)
xdotool key Tab ctrl+a
xdotool type --delay 20 "15"     # seconds
type_into "$dlg" $TITLE_BOX "Christmas Eve"
click_at "$dlg" $OK_BUTTON

eventually grep -qx 'date=47841.7710069444' "$XDG_CONFIG_HOME/Tallimar.conf" ||
    fail "stored: $(cat "$XDG_CONFIG_HOME/Tallimar.conf")"
grep -qx 'title=Christmas Eve' "$XDG_CONFIG_HOME/Tallimar.conf" || fail "title not stored"
counting() { [[ "$(title_of "$main")" =~ ^[0-9]+\ Days\ [0-9]+:[0-9]+:[0-9]+\ —\ Christmas\ Eve$ ]]; }
eventually counting || fail "title is '$(title_of "$main")'"
title=$(title_of "$main")
dialog_for "$main" >/dev/null && fail "the dialog is still open"

kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
start_app
win=$(window_matching 'Christmas Eve$')
again=$(title_of "$win")
[ "${again%% Days*}" = "${title%% Days*}" ] || fail "after a restart: '$again', before: '$title'"
echo "PASS: set in the dialog, stored as 47841.7710069444, counting down: $again"
