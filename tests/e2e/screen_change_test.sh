#!/usr/bin/env bash
# The screen made smaller while the program runs (xrandr --fb, as a resolution change does) under
# openbox, with the main window near the right edge: the window moves in until all of it, frame
# included, is on the smaller screen (it stayed off it).
. "$(dirname "$0")/lib.sh"

inside() {
    local w h x y
    read -r w h x y <<<"$(outer_frame "$1" | tr 'x+' '  ')"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$2" ] && [ $((y + h)) -le "$3" ]
}
screen_is() { xdpyinfo | grep -q "dimensions: *$1 pixels"; }

start_app
main=$(window_matching '^Tallimar$')
xdotool windowmove --sync "$main" 760 500 2>/dev/null || xdotool windowmove "$main" 760 500
at() { [[ "$(outer_frame "$main")" == *+760+500 ]]; }
eventually_within 30 at || fail "the window did not move to 760,500: $(outer_frame "$main")"
inside "$main" 1024 768 || fail "the window is not on the screen to begin with: $(outer_frame "$main")"

# Xvfb takes the new size though xrandr reports an error for it; on a loaded machine a request
# made while openbox still settled was seen lost, so it is made again while the size is the old.
smaller() { screen_is 800x600 || { xrandr --fb 800x600 >/dev/null 2>&1 || true; false; }; }
xrandr --fb 800x600 >/dev/null 2>&1 || true
eventually_within 30 smaller || fail "the screen did not become 800x600: $(xdpyinfo | grep dimensions)"
on_small() { inside "$main" 800 600; }
eventually_within 30 on_small || fail "the window stayed off the smaller screen: $(outer_frame "$main")"
echo "PASS: on an 800x600 screen the window moved in to $(outer_frame "$main")"
