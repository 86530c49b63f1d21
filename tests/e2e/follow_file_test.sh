#!/usr/bin/env bash
# A window follows its file, whoever writes it: a --set that reaches no session bus (a cron job),
# another program replacing the file by a rename, an edit in place. Each shows within a moment. A
# file that cannot be read as a whole (half written, broken) keeps the count as it was, with no
# error box, until it can be read again.
. "$(dirname "$0")/lib.sh"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
conf=$XDG_CONFIG_HOME/Tallimar.conf

"$BIN" --set "2031-01-01 10:00" --title "First"
start_app
win=$(window_matching ' — First$')
title_is() { [[ "$(title_of "$win")" == *" — $1" ]]; }

# With no bus to tell the window: only the file says it.
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR=/nonexistent "$BIN" --set "2032-02-02 10:00" --title "No bus"
eventually_within 2 title_is "No bus" || fail "a --set with no bus: the window still says $(title_of "$win")"
echo "PASS: a --set that reached no bus shows in the window"

# Another program writes a new file beside it and renames it over (as editors and syncs do).
python3 - "$conf" <<'PY'
import os, sys
path = sys.argv[1]
with open(path + ".tmp", "w") as f:
    f.write("[data]\ndate=47850.5\ntitle=Replaced\n")
os.replace(path + ".tmp", path)
PY
eventually_within 2 title_is "Replaced" || fail "a replaced file: the window says $(title_of "$win")"
echo "PASS: a file replaced by another program shows in the window"

# Written in place.
printf '[data]\ndate=47851.5\ntitle=In place\n' >"$conf"
eventually_within 2 title_is "In place" || fail "an edit in place: the window says $(title_of "$win")"
echo "PASS: a file written in place shows in the window"

# Broken: the count goes on as it was, and no box comes up.
before=$(title_of "$win")
printf '[data]\ndate=not a date\ntitle=Broken\n' >"$conf"
sleep 1.5 # the window must not change: two ticks to show that it does not
title_is "In place" || fail "a broken file changed the window: $(title_of "$win")"
boxes=$(xdotool search --all --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l)
[ "$boxes" = 1 ] || fail "a broken file brought up $((boxes - 1)) more windows"
printf '[data]\ndate=47852.5\ntitle=Mended\n' >"$conf"
eventually_within 2 title_is "Mended" || fail "a mended file: the window says $(title_of "$win")"
echo "PASS: a broken file keeps the count ($before) without a word; mended, it shows"

# No edit lost to another: the dialog open with the hour changed, another --set of a new date and
# title, then OK: the person's hour on the other's date and title (OK wrote the dialog's old date
# and title back over the other's).
dlg=$(open_configure "$win")
type_into "$dlg" $HOURS_BOX "7"
"$BIN" --set "2033-03-03 15:20:30" --title "The other's"
eventually_within 2 title_is "The other's" || fail "the other's --set: the window says $(title_of "$win")"
click_at "$dlg" $OK_BUTTON
closed() { ! xwininfo -id "$dlg" 2>/dev/null | grep -q IsViewable; }
eventually closed || fail "OK left the dialog open"
expected=$(python3 -c 'import datetime as d; t = d.datetime(2033, 3, 3, 7, 20, 30) - d.datetime(1899, 12, 30); print(round(t / d.timedelta(days=1), 10))')
stored=$(sed -n 's/^date=//p' "$conf")
python3 -c "import sys; sys.exit(abs(float('$stored') - $expected) > 1e-9)" ||
    fail "OK stored $stored, not the person's 07 on the other's 3 March 2033 20:30 ($expected)"
grep -qx "title=The other's" "$conf" || fail "OK stored the title: $(grep title "$conf")"
echo "PASS: OK keeps the hour typed and the other's date, minutes, seconds and title"
