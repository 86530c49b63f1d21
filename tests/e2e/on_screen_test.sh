#!/usr/bin/env bash
# Twice the size on a 1024x768 screen (QT_SCALE_FACTOR=2): the main window fits at its place
# (183,108 at scale 1, so 366,216), the Configure dialog does not and is moved in until all of it,
# frame included, is on the screen. Run without a window manager (TALLIMAR_NO_WM=1): the placement
# is the program's own, with room kept for a frame nobody draws; and under openbox, which frames the
# dialog only after the program placed it, by the frame it gave the main window.
. "$(dirname "$0")/lib.sh"

inside() {
    local w h x y
    read -r w h x y <<<"$(outer_frame "$1" | tr 'x+' '  ')"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ $((y + h)) -le 768 ]
}

QT_SCALE_FACTOR=2 start_app
main=$(window_matching '^Tallimar$')
place=$(outer_frame "$main")
if [ -z "${TALLIMAR_WM:-}" ]; then
    [ "$place" = "470x116+366+216" ] || fail "at scale 2 the main window is $place"
else
    inside "$main" || fail "at scale 2 the main window is off the screen: $place"
fi
xdotool windowfocus --sync "$main"
xdotool key question
dlg=$(dialog_matching "$main")
eventually inside "$dlg" || fail "the dialog is off the screen: $(outer_frame "$dlg")"
# Moved in just enough: to the right and the bottom edge, less the room kept for a frame that no
# window manager drew here.
read -r w h x y <<<"$(outer_frame "$dlg" | tr 'x+' '  ')"
[ -n "${TALLIMAR_WM:-}" ] || { [ "$w" = 670 ] && [ "$h" = 598 ]; } || fail "the dialog is ${w}x$h"
[ $((x + w)) -ge 1000 ] && [ $((y + h)) -ge 690 ] || fail "the dialog moved further than needed: $x,$y"
# Without a window manager, exactly the room of the frame one would draw (4 pixels either side, 30
# above and 4 below, at scale 2): a window not framed yet is placed with a frame all the same.
[ -n "${TALLIMAR_WM:-}" ] || { [ $((x + w)) = $((1024 - 16)) ] && [ $((y + h)) = $((768 - 68)) ]; } ||
    fail "no room kept for a frame: $(outer_frame "$dlg")"
echo "PASS: at scale 2 the main window keeps its place and the dialog is on the screen: $(outer_frame "$dlg")"
