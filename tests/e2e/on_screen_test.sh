#!/usr/bin/env bash
# Twice the size on a 1024x768 screen (QT_SCALE_FACTOR=2): the main window fits at its place
# (183,108 at scale 1, so 366,216), the Configure dialog does not and is moved in until all of it
# is on the screen. Run without a window manager (TALLIMAR_NO_WM=1), which would move windows in
# by itself: the placement is the program's own.
. "$(dirname "$0")/lib.sh"
[ -z "${TALLIMAR_WM:-}" ] || fail "run this one without a window manager"

inside() {
    local w h x y
    read -r w h x y <<<"$(outer_frame "$1" | tr 'x+' '  ')"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ $((y + h)) -le 768 ]
}

QT_SCALE_FACTOR=2 start_app
main=$(window_matching '^Tallimar$')
place=$(outer_frame "$main")
[ "$place" = "470x116+366+216" ] || fail "at scale 2 the main window is $place"
xdotool windowfocus --sync "$main"
xdotool key question
dlg=$(window_matching '^Configure$')
eventually inside "$dlg" || fail "the dialog is off the screen: $(outer_frame "$dlg")"
# Moved in just enough: to the right and the bottom edge, less the room kept for a frame that no
# window manager drew here.
read -r w h x y <<<"$(outer_frame "$dlg" | tr 'x+' '  ')"
[ "$w" = 670 ] && [ "$h" = 598 ] || fail "the dialog is ${w}x$h"
[ $((x + w)) -ge 1000 ] && [ $((y + h)) -ge 690 ] || fail "the dialog moved further than needed: $x,$y"
echo "PASS: at scale 2 the main window keeps its place and the dialog is on the screen: $(outer_frame "$dlg")"
