#!/usr/bin/env bash
# Each link of the About panel, clicked once, hands its target to the desktop's opener (xdg-open)
# exactly once, and a real double click (xdotool's two clicks) also once; the dialog stays open.
. "$(dirname "$0")/lib.sh"

mkdir -p "$WORK/bin"
export RECORD=$WORK/opened
cat > "$WORK/bin/xdg-open" <<'SH'
#!/bin/sh
printf '%s\n' "$*" >> "$RECORD"
SH
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"
unset BROWSER DEFAULT_BROWSER

start_app
main=$(window_matching '^Tallimar$')
dlg=$(open_configure "$main")
click_at "$dlg" $HOME_LINK
click_at "$dlg" $MAIL_LINK
click_at "$dlg" $SECOND_LINK
three_opened() { [ "$(wc -l < "$RECORD" 2>/dev/null || echo 0)" -ge 3 ]; }
eventually three_opened || fail "opened: $(cat "$RECORD" 2>/dev/null)"
sleep 0.5 # and no further request comes
expected='http://www.example.org/tallimar
mailto:tallimar@example.com
http://example.com/'
[ "$(sort "$RECORD")" = "$(sort <<<"$expected")" ] || fail "opened: $(cat "$RECORD")"
dialog_for "$main" >/dev/null || fail "the dialog closed"

# A double click: press, release, press (a double click to Qt), release.
: > "$RECORD"
xdotool mousemove --window "$dlg" $SECOND_LINK click --repeat 2 --delay 60 1
eventually test -s "$RECORD" || fail "a double click opened nothing"
sleep 0.5 # and no second request comes
[ "$(cat "$RECORD")" = "http://example.com/" ] || fail "a double click opened: $(cat "$RECORD")"
dialog_for "$main" >/dev/null || fail "the dialog closed"
echo "PASS: each link opened its target once, also on a double click"
