#!/usr/bin/env bash
# Start at login for countdowns whose names are options ("--help", "--version", "--", "-c",
# "--set=x") and one with every character the desktop entry rules reserve: each entry, written
# from the window's menu, is then run as a desktop session runs it (gio launch) and opens its own
# countdown's window, the name reaching the program as one argument. An entry that said
# "--countdown --help" printed the usage and opened no window at login.
. "$(dirname "$0")/lib.sh"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
command -v gio >/dev/null || fail "gio (Debian's libglib2.0-bin) is needed to run the entries"
autostart=$XDG_CONFIG_HOME/autostart

names=(--help --version -- -c --set=x 'a "b" $c `d` \e 100%')

# The visible program window of a pid.
window_of() { xdotool search --all --onlyvisible --pid "$1" --class '^tallimar$' 2>/dev/null | head -n1; }
entries() { if [ -d "$autostart" ]; then find "$autostart" -maxdepth 1 -name '*.desktop' | wc -l; else echo 0; fi; }
gone() { ! kill -0 "$1" 2>/dev/null; }

for i in "${!names[@]}"; do
    name=${names[$i]}
    "$BIN" "--countdown=$name" --set "2031-01-0$((i + 1)) 10:00" --title "Login $i"
    start_app "--countdown=$name"
    main=$(window_matching "Login $i\$")
    before=$(entries)
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    eventually bash -c "[ \"\$(xdotool getactivewindow)\" = $main ]" || fail "window $i never became active"
    xdotool key shift+F10; sleep 0.5; xdotool key Down Down Return
    more() { [ "$(entries)" -gt "$before" ]; }
    eventually more || fail "Start at login wrote no entry for '$name': $(ls -A "$autostart" 2>&1)"
    kill "$APP_PID"
    eventually gone "$APP_PID" || fail "the window of '$name' did not end"
done
for entry in "$autostart"/*.desktop; do
    desktop-file-validate "$entry" || fail "not a valid desktop entry: $entry"
done
echo "ok: Start at login wrote a valid entry for each of ${#names[@]} names"

for i in "${!names[@]}"; do
    name=${names[$i]}
    entry=
    for e in "$autostart"/*.desktop; do
        # The entry's Name holds the countdown's name as the desktop entry rules escape it.
        if grep -qxF "Name=Tallimar: ${name//\\/\\\\}" "$e"; then entry=$e; fi
    done
    [ -n "$entry" ] || fail "no entry is named after '$name'"
    gio launch "$entry" >"$WORK/gio.log" 2>&1 || fail "gio launch failed: $(cat "$WORK/gio.log")"
    found() { xdotool search --all --onlyvisible --name "— Login $i\$" 2>/dev/null | head -n1 | grep .; }
    eventually found || fail "the entry of '$name' opened no window: $(grep Exec "$entry")"
    APP_PID=$(xdotool getwindowpid "$(found)")
    # The program got the name in one argument, as the entry was meant to pass it.
    mapfile -d '' argv <"/proc/$APP_PID/cmdline"
    [ "${#argv[@]}" = 2 ] && [ "${argv[1]}" = "--countdown=$name" ] ||
        fail "the entry of '$name' ran: $(printf '[%s] ' "${argv[@]}")"
    kill "$APP_PID"
    eventually gone "$APP_PID" || fail "the window of '$name' did not end"
done
echo "ok: each entry, run by gio launch, opens its own countdown's window"
