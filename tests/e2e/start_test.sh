#!/usr/bin/env bash
# The program starts with the title "Tallimar" and the prompt when nothing is stored.
. "$(dirname "$0")/lib.sh"

start_app
win=$(window_matching '^Tallimar$')
[ "$(title_of "$win")" = "Tallimar" ] || fail "title is '$(title_of "$win")'"
sleep 1.3
[ "$(title_of "$win")" = "Tallimar" ] || fail "title changed to '$(title_of "$win")' with no target"
# Placed and sized as designed (no window manager here, so no frame around it).
geometry=$(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
[ "$geometry" = "235x58+183+108" ] || fail "the window is at $geometry"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true

# Launched with files dropped on it and stray options, it starts as usual.
start_app "$WORK/dropped file.txt" --help -platform bogus -style nowhere
win=$(window_matching '^Tallimar$')
[ "$(title_of "$win")" = "Tallimar" ] || fail "with arguments, the title is '$(title_of "$win")'"
echo "PASS: started with the title Tallimar, with and without arguments"
