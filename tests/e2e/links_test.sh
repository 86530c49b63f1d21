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
# The links, in the dialog's client area: the About group at (8, 32), the links inside it.
click_at "$dlg" 24 126   # home page
click_at "$dlg" 24 142   # e-mail
click_at "$dlg" 216 126  # second page
eventually test "$(wc -l < "$RECORD" 2>/dev/null || echo 0)" -ge 3 || fail "opened: $(cat "$RECORD" 2>/dev/null)"
sleep 0.5
expected='http://www.example.org/tallimar
mailto:tallimar@example.com
http://example.com/'
[ "$(sort "$RECORD")" = "$(sort <<<"$expected")" ] || fail "opened: $(cat "$RECORD")"
window_matching '^Configure$' 1 >/dev/null

# A double click: press, release, press (a double click to Qt), release.
: > "$RECORD"
xdotool mousemove --window "$dlg" 216 126 click --repeat 2 --delay 60 1
sleep 1
[ "$(cat "$RECORD")" = "http://example.com/" ] || fail "a double click opened: $(cat "$RECORD")"
window_matching '^Configure$' 1 >/dev/null
echo "PASS: each link opened its target once, also on a double click"
