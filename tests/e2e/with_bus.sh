#!/usr/bin/env bash
# Runs a command on a private session bus of its own (session-bus.conf: no service is started on
# demand), with DBUS_SESSION_BUS_ADDRESS and TALLIMAR_BUS_PID (the bus daemon's) set.
set -euo pipefail
dir=$(mktemp -d)
dbus-daemon --config-file="$(dirname "$0")/session-bus.conf" --address="unix:path=$dir/bus" \
    --nofork --print-address=3 3>"$dir/address" 2>"$dir/bus.log" &
daemon=$!
trap 'kill -CONT "$daemon" 2>/dev/null || true; kill "$daemon" 2>/dev/null || true; wait "$daemon" 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 100); do
    [ -s "$dir/address" ] && break
    kill -0 "$daemon" 2>/dev/null || { cat "$dir/bus.log" >&2; exit 1; }
    sleep 0.05
done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$dir/address")
export TALLIMAR_BUS_PID=$daemon
"$@"
