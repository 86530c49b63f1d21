#!/usr/bin/env bash
# One native window for the program's whole life, under a real window manager: "T", "?", Esc, the
# dialog's close box and "B" keep the same window, which never leaves the window manager's client
# list (so its taskbar entry never vanishes). After "T" it stays above another program's window
# raised over it and the dialog opens above it; after "B" the other window covers it again.
. "$(dirname "$0")/lib.sh"

hex() { printf '0x%x' "$1"; }
above() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; }
not_above() { ! above "$1"; }
# Whether window $1 is stacked above window $2 (_NET_CLIENT_LIST_STACKING lists bottom to top).
stacked_above() {
    local order id
    order=$(for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
        echo $((id))
    done)
    local a b
    a=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
    b=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}
same_window() {
    local now
    now=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Tallimar$' 2>/dev/null | tr '\n' ' ')
    [ "$now" = "$win " ] || fail "$1: the program's windows titled Tallimar are '$now', not $win"
}

start_app
win=$(window_matching '^Tallimar$')
xprop -root -spy _NET_CLIENT_LIST >"$WORK/clients" 2>&1 &
spy=$!
xmessage -geometry +120+60 "another program" &
other_pid=$!
trap 'kill "$spy" "$other_pid" 2>/dev/null || true; cleanup' EXIT
other=$(xdotool search --sync --class Xmessage | head -n1)

click_at "$win" $TOP_BUTTON
eventually above "$win" || fail "T did not put the window on top"
same_window "after T"
xdotool windowactivate --sync "$other"
sleep 0.3
stacked_above "$win" "$other" || fail "after T, the other window covered the countdown"

dlg=$(open_configure "$win")
eventually stacked_above "$dlg" "$win" || fail "the dialog opened beneath the main window"
eventually not_above "$win" || fail "the main window stayed on top over its own dialog"
xdotool key Escape
sleep 0.3
dialog_for "$win" >/dev/null || fail "Escape closed the dialog"
same_window "with the dialog open"
xdotool key alt+F4 # the dialog's close box, as the window manager offers it
no_dialog() { ! dialog_for "$win" >/dev/null; }
eventually no_dialog ||
    fail "the dialog did not close"
eventually above "$win" || fail "the main window did not go back on top after the dialog"
same_window "after the dialog"

click_at "$win" $BACK_BUTTON
eventually not_above "$win" || fail "B did not take the window off the top"
xdotool windowactivate --sync "$other"
sleep 0.3
stacked_above "$other" "$win" || fail "after B, the other window could not cover the countdown"
same_window "after B"

sleep 0.3
kill "$spy"
id=$(hex "$win")
lists=$(grep -c '_NET_CLIENT_LIST' "$WORK/clients" || true)
[ "$lists" -ge 1 ] || fail "the client list was never read: $(cat "$WORK/clients")"
if grep '_NET_CLIENT_LIST' "$WORK/clients" | grep -v -q "$id"; then
    fail "the client list lost the window: $(grep -v "$id" "$WORK/clients" | head -n3)"
fi
echo "PASS: one window $id through T, ?, Esc, close, B; in all $lists client lists; stacked as asked"
