#!/usr/bin/env bash
# On a Wayland desktop with XWayland (as GNOME and KDE Plasma run), the program chooses X11 so that
# "T" can keep it on top: under weston with its XWayland module, with both WAYLAND_DISPLAY and
# DISPLAY set and no platform chosen, the window is an X11 window on weston's X display, titled
# "Tallimar". (XWayland takes no synthetic pointer input, so "T" itself is tried on Xvfb.)
. "$(dirname "$0")/lib.sh"

unset DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=tallimar-xw --idle-time=0 --xwayland \
    >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
trap 'kill "$APP_PID" "$WESTON_PID" 2>/dev/null || true; cleanup' EXIT
eventually grep -q 'xserver listening on display' "$WORK/weston.log" ||
    fail "weston started no XWayland: $(cat "$WORK/weston.log")"
export DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | head -n1)
export WAYLAND_DISPLAY=tallimar-xw WAYLAND_DEBUG=client

"$BIN" >"$WORK/out.log" 2>&1 &
APP_PID=$!
main=$(window_matching '^Tallimar$' 150)
grep -q 'xdg_toplevel' "$WORK/out.log" && fail "the window was made over Wayland"
[ "$(title_of "$main")" = "Tallimar" ] || fail "titled '$(title_of "$main")'"
echo "PASS: an X11 window on XWayland ($DISPLAY) titled Tallimar"
