#!/usr/bin/env bash
# A stored target three days ahead shows as the countdown line in the title at start.
. "$(dirname "$0")/lib.sh"

target=$(awk -v n="$(now_serial)" 'BEGIN { printf "%.10f", n + 3 + (4 * 3600 + 30 * 60) / 86400 }')
store "[data]
date=$target
title=Launch
"
start_app
win=$(window_matching ' Days ')
title=$(title_of "$win")
[[ "$title" =~ ^3\ Days\ 4:(29|30):[0-9]+\ —\ Launch$ ]] || fail "title is '$title'"
first=$title
moved_on() { [ "$(title_of "$win")" != "$first" ]; }
eventually moved_on || fail "the title stood still: '$first'"
title=$(title_of "$win")
echo "PASS: the stored target counts down in the title: $title"
