#!/usr/bin/env bash
# Runs a command on a private Xvfb display with a window manager (openbox; TALLIMAR_NO_WM=1 for
# none) and a private session bus (with_bus.sh). The server picks a free display number itself
# (-displayfd), so that runs in quick succession never meet a server that is still going away.
# TALLIMAR_SCREEN gives another screen (1024x768x24 unless it says).
set -euo pipefail
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${TALLIMAR_SCREEN:-1024x768x24}" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$dir/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$dir/display")"
# A window manager, as on every desktop: it decorates the windows, keeps the stacking order and
# answers for the state of mapped windows (_NET_WM_STATE_ABOVE among them).
if [ "${TALLIMAR_NO_WM:-}" != 1 ]; then
    openbox --sm-disable >"$dir/wm.log" 2>&1 &
    wm=$!
    export TALLIMAR_WM=openbox
    trap 'kill "$wm" 2>/dev/null || true; kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi
bash "$(dirname "$0")/with_bus.sh" "$@"
