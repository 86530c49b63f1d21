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
# The icon in every size a desktop asks for (given once the first frame is drawn), not one 32 by 32
# picture blown up.
icon_sizes() {
    xprop -len 1000000 -id "$win" _NET_WM_ICON |
        sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' '
}
every_size() { [ "$(icon_sizes)" = "16x16 24x24 32x32 48x48 64x64 128x128 256x256 " ]; }
eventually every_size || fail "the window's icons: $(icon_sizes)"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true

# Launched with words that are not its own (an unknown option, a file dropped on it), it says so in
# one line with status 2 and opens no window: they opened the window as if nothing were there.
for words in "--verbose" "-platform bogus" "$WORK/dropped-file.txt"; do
    status=0
    # shellcheck disable=SC2086
    "$BIN" $words >"$WORK/stdout" 2>"$WORK/stderr" || status=$?
    [ "$status" = 2 ] || fail "started with '$words' it ended with $status: $(cat "$WORK/stderr")"
    [ "$(wc -l <"$WORK/stderr")" = 1 ] && grep -q '^tallimar: ' "$WORK/stderr" ||
        fail "started with '$words' it said: $(cat "$WORK/stderr")"
done

# What Qt says while it looks for the display is held back and given on once the window system is
# up: asked for with QT_DEBUG_PLUGINS, it shows.
QT_DEBUG_PLUGINS=1 start_app
win=$(window_matching '^Tallimar$')
grep -q 'factoryloader: checking directory path ".*/platforms"' "$WORK/out.log" || fail "the plugin loader's words were not given on"
echo "PASS: started with the title Tallimar; words not its own refused with status 2; held words given on"
