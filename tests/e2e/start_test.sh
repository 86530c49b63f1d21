#!/usr/bin/env bash
# The program starts with the title "Tallimar" and the prompt when nothing is stored.
. "$(dirname "$0")/lib.sh"

start_app
win=$(window_matching '^Tallimar$')
[ "$(title_of "$win")" = "Tallimar" ] || fail "title is '$(title_of "$win")'"
sleep 1.3
[ "$(title_of "$win")" = "Tallimar" ] || fail "title changed to '$(title_of "$win")' with no target"
# Placed and sized as designed: the client area 235 by 58, the frame's corner at 183, 108.
placed() { [ "$(outer_geometry "$win")" = "235x58+183+108" ]; }
eventually placed || fail "the window is at $(outer_geometry "$win")"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true

# Launched with files dropped on it and stray options (all but --help and --version), it starts
# as usual.
start_app "$WORK/dropped file.txt" --verbose -platform bogus -style nowhere
win=$(window_matching '^Tallimar$')
[ "$(title_of "$win")" = "Tallimar" ] || fail "with arguments, the title is '$(title_of "$win")'"
echo "PASS: started with the title Tallimar, with and without arguments"
