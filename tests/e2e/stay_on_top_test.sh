#!/usr/bin/env bash
# "T" asks the window manager to keep the window above the others (_NET_WM_STATE_ABOVE) at the same
# place; "B" takes that back. The window's title and place do not change.
. "$(dirname "$0")/lib.sh"

above() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; }
place() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}'; }

start_app
win=$(window_matching '^Tallimar$')
before=$(place "$win")
above "$win" && fail "on top at start"
click_at "$win" $TOP_BUTTON
win=$(window_matching '^Tallimar$')
eventually above "$win" || fail "T did not put the window on top"
[ "$(place "$win")" = "$before" ] || fail "T moved the window from $before to $(place "$win")"
click_at "$win" $BACK_BUTTON
win=$(window_matching '^Tallimar$')
eventually bash -c "! xprop -id $win _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE" ||
    fail "B did not take the window off the top"
[ "$(place "$win")" = "$before" ] || fail "B moved the window"
[ "$(title_of "$win")" = "Tallimar" ] || fail "title is '$(title_of "$win")'"
echo "PASS: T and B put the window on top and back, in place"
