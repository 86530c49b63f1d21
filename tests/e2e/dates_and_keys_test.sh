#!/usr/bin/env bash
# Dates as a person in the US means them, where the locale's short date format has a two-digit year
# ("M/d/yy"): the box has a four-digit year, so a stored 1 January 1990 survives an unchanged "OK"
# and "12/24/2030" is 24 December 2030; a date that does not exist keeps the dialog open and the
# file as it was. The dialog is opened with "?" typed on the main window and belongs to it
# (WM_TRANSIENT_FOR); F1, "t" and "b" typed there do what "?", "T" and "B" do.
. "$(dirname "$0")/lib.sh"
{ export LC_ALL=en_US.UTF-8; } 2>/dev/null
FILE=$XDG_CONFIG_HOME/Tallimar.conf

store "[data]
date=32874.5
title=Born
"
start_app
main=$(window_matching 'Born$')

# "?" typed on the main window, as a person with the keyboard opens the dialog.
open_with_key() {
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers question
    local dlg
    dlg=$(dialog_matching "$main")
    eventually focused "$dlg" || fail "the dialog did not take the focus"
    echo "$dlg"
}
dlg=$(open_with_key)
owner=$(xprop -id "$dlg" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ "$((owner))" = "$((main))" ] || fail "WM_TRANSIENT_FOR is '$owner', not the main window $main"

# An unchanged OK keeps the target (the two-digit box moved it to 2090).
click_at "$dlg" $OK_BUTTON
gone() { ! dialog_for "$main" >/dev/null; }
eventually gone || fail "the dialog stayed open"
grep -qx 'date=32874.5' "$FILE" || fail "an unchanged OK stored: $(cat "$FILE")"

# Typed with a four-digit year (the box kept 12/24/20).
dlg=$(open_with_key)
type_into "$dlg" $DATE_BOX "12/24/2030"
click_at "$dlg" $OK_BUTTON
eventually grep -qx 'date=47841.5' "$FILE" || fail "12/24/2030 12:00 stored: $(cat "$FILE")"

# A day that does not exist: the dialog stays open, the file is not touched.
before=$(stat -c '%i %Y %s' "$FILE")
sum=$(md5sum < "$FILE")
dlg=$(open_with_key)
type_into "$dlg" $DATE_BOX "04/31/2031"
click_at "$dlg" $OK_BUTTON
sleep 0.5 # and no save comes
dialog_for "$main" >/dev/null || fail "the dialog closed on a day that does not exist"
[ "$(stat -c '%i %Y %s' "$FILE")" = "$before" ] && [ "$(md5sum < "$FILE")" = "$sum" ] ||
    fail "the file changed: $(cat "$FILE")"
xdotool key alt+F4
eventually gone || fail "Alt+F4 did not close the dialog"
[ "$(md5sum < "$FILE")" = "$sum" ] || fail "closing the dialog changed the file"
# "t" and "b" typed on the main window do what "T" and "B" do; F1 opens the dialog like "?".
above() { xprop -id "$main" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; }
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers t
eventually above || fail "t did not keep the window on top"
xdotool key --clearmodifiers b
not_above() { ! above; }
eventually not_above || fail "b did not put the window back"
xdotool key --clearmodifiers F1
dlg=$(dialog_matching "$main")
xdotool key alt+F4
eventually gone || fail "Alt+F4 did not close the dialog opened with F1"
echo "PASS: four-digit years kept and typed, a day that does not exist refused, ?, F1, t and b on the main window, the dialog belongs to it"
