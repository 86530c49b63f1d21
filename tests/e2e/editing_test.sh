#!/usr/bin/env bash
# A person edits what is already there, in en_US: Backspace at the end of a stored date, a date
# typed over one after Tab, a digit deleted and typed again, Backspace over a separator, a typed
# run undone and redone, dates pasted with Ctrl+V and with the middle button, digits beyond the
# first 65536 typed, a click in the blank box's empty part; a stored title survives a new date,
# and a cleared target leaves no count on the taskbar.
. "$(dirname "$0")/lib.sh"
{ export LC_ALL=en_US.UTF-8; } 2>/dev/null
FILE=$XDG_CONFIG_HOME/Tallimar.conf
DATE_END="190 226" # the date box's empty right part, left of its button

gone() { ! dialog_for "$main" >/dev/null; }
# Clicks "OK" and waits for the dialog to go and the file to hold the date.
ok_stores() {
    click_at "$dlg" $OK_BUTTON
    eventually gone || fail "the dialog stayed open after $2"
    eventually grep -qx "date=$1" "$FILE" || fail "$2 stored: $(cat "$FILE")"
}

store "[data]
date=47841.5
title=Trip
"
map_keys "𑄶𑄷𑄸𑄹𑄺😀"
start_app
main=$(window_matching 'Trip$')

# Backspace twice at the end of 12/24/2030, then 31 (nothing was erased: the keys beeped).
dlg=$(open_configure "$main")
click_at "$dlg" $DATE_BOX
xdotool key End BackSpace BackSpace
xdotool type --delay 20 "31"
ok_stores 48206.5 "Backspace at the end, then 31"

# Tab into the box and 1/5/31 typed over 12/24/2031 (the old year's digits stayed: 3130).
dlg=$(open_configure "$main")
xdotool key Tab
xdotool type --delay 20 "1/5/31"
ok_stores 47853.5 "1/5/31 typed over a stored date"

# A click on the day's last digit of 01/05/2031, then 2/6/31: a whole date, whatever field it
# began in (a click on the "4" of 12/24/2029 and 1/5/31 made 12/21/531, stored without a word).
dlg=$(open_configure "$main")
click_at "$dlg" 131 226
xdotool type --delay 20 "2/6/31"
ok_stores 47885.5 "2/6/31 typed from inside the day"

# Pasted with blanks around, as copied from a web page (stored 2 January 2420).
printf ' 12/24/2030 ' | xclip -selection clipboard 2>/dev/null
dlg=$(open_configure "$main")
xdotool key Tab ctrl+v
ok_stores 47841.5 "' 12/24/2030 ' pasted"

# Tab, End, Left, Delete, then 8: the 8 fills the blanked digit (it was refused, year 203 stored).
dlg=$(open_configure "$main")
xdotool key Tab End Left Delete
xdotool type --delay 20 "8"
ok_stores 50763.5 "Delete then 8 at the year's last digit"

# End, Backspace five times (back over the "/"), then "/2031": the day stays 24 (was 2 December).
dlg=$(open_configure "$main")
click_at "$dlg" $DATE_BOX
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 20 "/2031"
ok_stores 48206.5 "Backspace over the separator, then /2031"

# Tab, 1/5/31, Ctrl+Z: the whole run undone at once (one press left 1/5/3: 5 January 2003).
dlg=$(open_configure "$main")
xdotool key Tab
xdotool type --delay 20 "1/5/31"
xdotool key ctrl+z
ok_stores 48206.5 "1/5/31 typed, then Ctrl+Z"

# Undone, then redone with Ctrl+Y: the run comes back whole (Ctrl+Y did nothing).
dlg=$(open_configure "$main")
xdotool key Tab
xdotool type --delay 20 "1/5/31"
xdotool key ctrl+z ctrl+y
ok_stores 47853.5 "1/5/31 typed, Ctrl+Z, then Ctrl+Y"

# The primary selection pasted with the middle button.
printf '2031-01-05\n' | xclip -selection primary 2>/dev/null
dlg=$(open_configure "$main")
xdotool mousemove --window "$dlg" $DATE_BOX click 2
sleep 0.2
ok_stores 47853.5 "2031-01-05 pasted with the middle button"

# Chakma digits, each beyond the first 65536, typed into the date and the hour box, an emoji
# among them refused: 3/14/2031 13:00 (the digits were refused, or shown and read as 0).
dlg=$(open_configure "$main")
xdotool key Tab
LC_ALL=C.UTF-8 xdotool type --delay 300 "𑄹/😀𑄷𑄺/𑄸𑄶𑄹𑄷"
type_into "$dlg" $HOURS_BOX "𑄷😀𑄹"
ok_stores 47921.5416666667 "3/14/2031 and 13 typed in Chakma digits"

# No target and a stored title: a new date keeps the title (it stored the dialog's "Tallimar").
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
store "[data]
date=0
title=My Birthday
"
start_app
main=$(window_matching 'My Birthday$')
dlg=$(open_configure "$main")
xdotool key Tab
xdotool type --delay 20 "12/24/2030"
ok_stores 47841 "a new date under a stored title"
grep -qx 'title=My Birthday' "$FILE" || fail "the title was replaced: $(cat "$FILE")"
counting() { [[ "$(title_of "$main")" =~ ^[0-9]+\ Days\ [0-9:]+\ —\ My\ Birthday$ ]]; }
eventually counting || fail "the taskbar shows '$(title_of "$main")'"

# The target cleared: the taskbar shows what a start without one shows (the last count stood).
dlg=$(open_configure "$main")
xdotool key Tab BackSpace
ok_stores 0 "a cleared target"
cleared() { [ "$(title_of "$main")" = "Tallimar — My Birthday" ]; }
eventually cleared || fail "after a clear the taskbar shows '$(title_of "$main")'"

# A click in the blank box's empty right part, then a date typed (every digit beeped).
dlg=$(open_configure "$main")
click_at "$dlg" $DATE_END
xdotool type --delay 20 "12/24/2030"
ok_stores 47841 "a date typed after a click in the blank box's empty part"
echo "PASS: Backspace at the end, over-typed after Tab, pasted with Ctrl+V and the middle button," \
    "a click in the blank box, a stored title kept, no count left after a clear"
