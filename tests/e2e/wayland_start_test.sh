#!/usr/bin/env bash
# Under a Wayland compositor (weston, headless) the program runs as a native Wayland client: its
# top-level window says "Tallimar" over the Wayland protocol. No X display is involved.
. "$(dirname "$0")/lib.sh"

unset DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=tallimar-test --idle-time=0 >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
trap 'kill "$WESTON_PID" 2>/dev/null || true; cleanup' EXIT
eventually test -S "$XDG_RUNTIME_DIR/tallimar-test" || fail "weston did not start: $(cat "$WORK/weston.log")"

export WAYLAND_DISPLAY=tallimar-test WAYLAND_DEBUG=client
start_app
eventually grep -q 'xdg_toplevel@[0-9]*\.set_title("Tallimar")' "$WORK/out.log" ||
    fail "no Wayland window titled Tallimar: $(grep -v '^\[' "$WORK/out.log" | head -n 20)"
sleep 1.5
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$WORK/out.log" | tail -n 20)"
echo "PASS: a native Wayland window titled Tallimar"
