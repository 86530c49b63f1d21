#!/usr/bin/env bash
# A stored date that is no number shows the error box at start; then the window opens with the
# stored title and no countdown.
. "$(dirname "$0")/lib.sh"

store '[data]
date=tomorrow
title=Launch
'
start_app
box=$(window_matching '^Tallimar$')
size=$(xwininfo -id "$box" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" != "235x58" ] || fail "the main window came before the error box"
xdotool windowfocus "$box"
eventually focused "$box" || fail "the error box did not take the focus"
xdotool key Return
win=$(window_matching 'Launch$')
sleep 1.3 # a tick goes by, and the title must not become a countdown
title=$(title_of "$win")
[ "$title" = "Tallimar — Launch" ] || fail "title is '$title'"
echo "PASS: error box first, then the window with the stored title and no countdown"
