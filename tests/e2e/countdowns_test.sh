#!/usr/bin/env bash
# Several countdowns, as a person keeps them: the default one and two named ones side by side,
# each its own window and file; a second start of one raises its own window; the window's menu
# (right click, Shift+F10, the Menu key) makes a new countdown, starts one at login and removes
# one; --list and --set from a terminal, with and without a running window.
. "$(dirname "$0")/lib.sh"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=

folder=$XDG_CONFIG_HOME/Tallimar
autostart=$XDG_CONFIG_HOME/autostart

# Every visible top-level window of the program's processes, one id a line.
program_windows() { xdotool search --all --onlyvisible --class '^tallimar$' 2>/dev/null | sort -u; }
count_is() { [ "$(program_windows | wc -l)" = "$1" ]; }
window_of_pid() { xdotool search --all --onlyvisible --pid "$1" --class '^tallimar$' 2>/dev/null | head -n1; }
# A window the window manager is told is a dialog, transient for a main window.
is_dialog() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG &&
        xprop -id "$1" WM_TRANSIENT_FOR | grep -q 'window id'
}
dialogs() { for w in $(program_windows); do is_dialog "$w" && echo "$w"; done; true; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
title_has() { title_of "$1" | grep -qF -- "$2"; }
gone() { ! kill -0 "$1" 2>/dev/null; }
activate() {
    for _ in $(seq 50); do
        active_is "$1" && return 0
        xdotool windowactivate "$1" 2>/dev/null || true
        sleep 0.1
    done
    fail "window $1 never became active"
}

# From a terminal, before any window: three countdowns, one of them with a name no file name
# could hold as it is.
"$BIN" --set "2030-12-24 18:00" --title "Christmas Eve"
"$BIN" --countdown Trip --set 2031-01-05T07:30 --title "Trip to Oslo"
# The date as the date box reads it in this locale (day first), the time to the second.
"$BIN" -c "Launch/2031" --set "1/3/2031 9:15:30" --title Launch
[ -f "$XDG_CONFIG_HOME/Tallimar.conf" ] || fail "--set made no default file"
[ -f "$folder/Trip.conf" ] || fail "--set made no file for Trip: $(ls -R "$XDG_CONFIG_HOME")"
[ -f "$folder/Launch%2F2031.conf" ] || fail "the slash was not escaped: $(ls "$folder")"
listed=$("$BIN" --list)
expected=$(printf '%s\n' \
    $'(default)\t24 Dec 2030 18:00:00\tChristmas Eve' \
    $'Launch/2031\t1 Mar 2031 09:15:30\tLaunch' \
    $'Trip\t5 Jan 2031 07:30:00\tTrip to Oslo')
[ "$listed" = "$expected" ] || fail "--list printed:
$listed
and not:
$expected"
echo "ok: --set without a window stores each countdown in its own file; --list reads them back"

# Each countdown one line of three fields, whatever its name and title hold: a name that reads like
# the default's mark, a tab and a line break in a title (four columns and a broken line before).
"$BIN" -c "(default)" --set "2031-02-01 10:00" --title $'two\nlines\tand \\ one'
odd=$("$BIN" --list | grep -F 'two')
[ "$odd" = $'\\(default)\t1 Feb 2031 10:00:00\ttwo\\nlines\\tand \\\\ one' ] ||
    fail "--list wrote: $(printf '%q' "$odd")"
[ "$("$BIN" --list | wc -l)" = 4 ] || fail "--list is not one line a countdown: $("$BIN" --list)"
# For scripts: --list --json, read back with Python's json.
"$BIN" --list --json | python3 -c '
import json, sys
entries = {e["name"]: e for e in json.load(sys.stdin)}
odd = entries["(default)"]
assert odd["title"] == "two\nlines\tand \\ one", odd
assert odd["target"] == "2031-02-01T10:00:00", odd
assert entries[None]["title"] == "Christmas Eve" and entries[None]["target"] == "2030-12-24T18:00:00", entries[None]
assert entries["Launch/2031"]["file"].endswith("/Tallimar/Launch%2F2031.conf"), entries["Launch/2031"]
' || fail "--list --json: $("$BIN" --list --json)"
"$BIN" -c "(default)" --set "2031-02-01 10:00" --title "Odd"
echo "ok: --list writes one line of three fields a countdown, and --list --json reads back"

# What --list prints, --set reads back as it stands: in en_US "12/24/2030 6:00:00 PM" was refused.
us() { LC_ALL=en_US.UTF-8 "$BIN" "$@"; }
"$BIN" -c Back --set "2030-12-24 18:00:05"
column=$(us --list | awk -F '\t' '$1 == "Back" { print $2 }')
[ "$column" = "12/24/2030 6:00:05 PM" ] || fail "in en_US --list wrote '$column'"
"$BIN" -c Back --set "2031-01-01 00:00"
us -c Back --set "$column" || fail "--set did not read back '$column'"
[ "$(us --list | awk -F '\t' '$1 == "Back" { print $2 }')" = "$column" ] ||
    fail "read back as: $(us --list | grep '^Back')"
rm "$folder/Back.conf"
echo "ok: --set reads back the target --list prints, AM/PM included"

# 30 December 1899 stands for "no target": refused as the dialog refuses it (it cleared the target).
cp "$XDG_CONFIG_HOME/Tallimar.conf" "$WORK/before"
status=0
"$BIN" --set "1899-12-30 00:00" 2>"$WORK/err" || status=$?
[ "$status" = 2 ] && [ "$(wc -l <"$WORK/err")" = 1 ] || fail "--set of day 0 ended with $status: $(cat "$WORK/err")"
cmp -s "$XDG_CONFIG_HOME/Tallimar.conf" "$WORK/before" || fail "--set of day 0 changed the file"
echo "ok: --set refuses the day that stands for no target"

# A date it cannot read: a one-line error, status 2, nothing changed.
cp "$folder/Trip.conf" "$WORK/before"
status=0
"$BIN" -c Trip --set "2031-02-30 10:00" 2>"$WORK/err" || status=$?
[ "$status" = 2 ] || fail "a refused --set ended with $status"
[ "$(wc -l <"$WORK/err")" = 1 ] && grep -q '2031-02-30 10:00' "$WORK/err" ||
    fail "the refusal said: $(cat "$WORK/err")"
cmp -s "$folder/Trip.conf" "$WORK/before" || fail "a refused --set changed the file"
echo "ok: a date that cannot be read is refused with status 2 and changes nothing"

# Three windows side by side.
start_app
default_pid=$APP_PID
"$BIN" --countdown Trip >"$WORK/trip.log" 2>&1 &
trip_pid=$!
"$BIN" -c "Launch/2031" >"$WORK/launch.log" 2>&1 &
launch_pid=$!
APP_PID=$trip_pid
eventually count_is 3 || fail "$(program_windows | wc -l) windows for three countdowns"
trip=$(window_matching 'Trip to Oslo')
APP_PID=$launch_pid
launch=$(window_matching 'Launch')
APP_PID=$default_pid
main=$(window_matching 'Christmas Eve')
[ "$(outer_geometry "$trip")" != "$(outer_geometry "$main")" ] ||
    fail "Trip's window lies exactly over the default one"
echo "ok: the default and two named countdowns run side by side, three windows"

# A second start of one raises its own window and ends.
activate "$main"
status=0
timeout 10 "$BIN" --countdown Trip >"$WORK/again.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the second start of Trip ended with $status: $(cat "$WORK/again.log")"
eventually active_is "$trip" || fail "the second start of Trip did not raise Trip's window"
count_is 3 || fail "$(program_windows | wc -l) windows after a second start"
echo "ok: a second start of a named countdown raises its window"

# --set while its window runs: the window shows it at once.
"$BIN" --countdown Trip --set "2032-06-01 12:00" --title "Summer trip"
eventually_within 1 title_has "$trip" "Summer trip" || fail "Trip's window still shows $(title_of "$trip")"
title_has "$main" "Christmas Eve" || fail "the default window changed: $(title_of "$main")"
echo "ok: --set reaches a running window of that countdown within a second"

# Start at login from the keyboard (Shift+F10): the entry starts this countdown.
entry=$autostart/org.example.tallimar-Trip.desktop
activate "$trip"
xdotool key shift+F10; sleep 0.5; xdotool key Down Down Return
eventually test -f "$entry" || fail "Start at login wrote no entry: $(ls -R "$XDG_CONFIG_HOME")"
grep -qx 'Exec=.* --countdown=Trip' "$entry" || fail "the entry's Exec: $(grep Exec "$entry")"
desktop-file-validate "$entry" || fail "the entry is not a valid desktop entry"
# Unchecked: gone again.
activate "$trip"
xdotool key shift+F10; sleep 0.5; xdotool key Down Down Return
eventually test ! -e "$entry" || fail "unchecking Start at login left the entry"
# A name with a slash, which the entry's file name escapes and its Exec keeps.
activate "$launch"
xdotool key shift+F10; sleep 0.5; xdotool key Down Down Return
launch_entry=$autostart/org.example.tallimar-Launch%2F2031.desktop
eventually test -f "$launch_entry" || fail "no entry for Launch/2031: $(ls "$autostart")"
grep -qx 'Exec=.* --countdown=Launch/2031' "$launch_entry" ||
    fail "Launch's Exec: $(grep Exec "$launch_entry")"
desktop-file-validate "$launch_entry" || fail "Launch's entry is not valid"
echo "ok: Start at login writes and removes an entry that starts that countdown"

# New countdown with the mouse: right click, the first item; a new window with its dialog open.
before=$(program_windows)
activate "$main"
# On the "Days" caption, where no box has a menu of its own.
xdotool mousemove --window "$main" 30 10 click 3; sleep 0.5
xdotool key Down Return
new_dialog() { [ -n "$(dialogs)" ]; }
eventually new_dialog || fail "New countdown opened no dialog"
eventually count_is 5 || fail "New countdown made $(program_windows | wc -l) windows, not 5"
dialog=$(dialogs | head -n1)
dialog_pid=$(xdotool getwindowpid "$dialog")
[ "$dialog_pid" != "$default_pid" ] && [ "$dialog_pid" != "$trip_pid" ] &&
    [ "$dialog_pid" != "$launch_pid" ] || fail "the dialog belongs to a running countdown"
ps -o args= -p "$dialog_pid" | grep -q -- '--countdown Countdown 2' ||
    fail "the new countdown is: $(ps -o args= -p "$dialog_pid")"
# A countdown with no title yet is called by its name.
new_main=$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
title_has "$new_main" "Countdown 2" || fail "the new countdown's window: $(title_of "$new_main")"
kill "$dialog_pid"
eventually count_is 3 || fail "the new countdown's windows stayed"
echo "ok: New countdown starts the next free countdown with its Configure dialog open"

# The desktop entry's action: --new, the same (nothing was saved, so the same name is free).
"$BIN" --new >"$WORK/new.log" 2>&1 &
new_pid=$!
eventually new_dialog || fail "--new opened no dialog: $(cat "$WORK/new.log")"
[ "$(xdotool getwindowpid "$(dialogs | head -n1)")" = "$new_pid" ] || fail "the dialog is not --new's"
kill "$new_pid"
eventually count_is 3 || fail "--new's windows stayed"
echo "ok: --new does what the menu's New countdown does"

# Remove with the Menu key: asked first; cancelled, nothing goes; confirmed, file, entry and
# window go.
activate "$launch"
xdotool key Menu; sleep 0.5; xdotool key Up Return
question() { xdotool search --all --onlyvisible --pid "$launch_pid" 2>/dev/null | while read -r w; do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && echo "$w"; done | head -n1; }
asked() { [ -n "$(question)" ]; }
not_asked() { [ -z "$(question)" ]; }
eventually asked || fail "Remove did not ask first"
xdotool key Escape
eventually not_asked || fail "Escape left the question open"
[ -f "$folder/Launch%2F2031.conf" ] || fail "a cancelled Remove removed the file"
activate "$launch"
xdotool key Menu; sleep 0.5; xdotool key Up Return
eventually asked || fail "Remove did not ask the second time"
activate "$(question)"
xdotool key shift+Tab space
eventually gone "$launch_pid" || fail "the removed countdown's window stayed"
[ ! -e "$folder/Launch%2F2031.conf" ] || fail "Remove left the file"
[ ! -e "$launch_entry" ] || fail "Remove left the autostart entry"
kill -0 "$trip_pid" && kill -0 "$default_pid" || fail "another countdown ended with it"
"$BIN" --list | grep -q '^Launch' && fail "--list still lists the removed countdown"
echo "ok: Remove asks, then removes the countdown's file, its entry and its window"

kill "$trip_pid" 2>/dev/null || true
