#!/usr/bin/env bash
# Countdowns started together, as at login, under openbox on a 1280x1024 screen: 20 named ones and
# the default one open where no window lies over another (12 of 20 lay exactly under another, on 8
# places), all wholly on the screen; 50 never share a spot. Each window's outer frame is read
# with xwininfo and _NET_FRAME_EXTENTS.
. "$(dirname "$0")/lib.sh"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=

program_windows() { xdotool search --all --onlyvisible --class '^tallimar$' 2>/dev/null | sort -u; }
count_is() { [ "$(program_windows | wc -l)" -ge "$1" ]; }
# "x y width height" of a window's outer frame.
frame_of() {
    local id=$1 x y w h l r t b
    eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}
        /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)/\1 \2 \3 \4/p')
    echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

pids=()
start_many() {
    local from=$1 to=$2 n
    for n in $(seq "$from" "$to"); do
        "$BIN" --countdown "Login $n" >"$WORK/login-$n.log" 2>&1 &
        pids+=($!)
    done
}
stop_all() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap 'stop_all; cleanup' EXIT

# Frames of all windows, one "x y w h" a line, once every window is framed where it stays: no copy
# holds the placing turn (an abstract socket) and the frames stayed the same since the last look.
# A copy waiting its turn on a loaded machine showed its window at the corner for a while.
frames() { for id in $(program_windows); do frame_of "$id"; done; }
placing() { grep -q "@tallimar-placing-$(id -u)-" /proc/net/unix; }
settled() {
    local now
    placing && { LAST_FRAMES=; return 1; }
    now=$(frames | sort)
    [ -n "$now" ] && [ "$now" = "${LAST_FRAMES:-}" ] && return 0
    LAST_FRAMES=$now
    return 1
}

start_app
start_many 1 20
eventually_within 60 count_is 21 || fail "$(program_windows | wc -l) windows of 21 came up"
LAST_FRAMES=
for _ in $(seq 200); do settled && break; sleep 0.3; done
frames >"$WORK/frames"
python3 - "$WORK/frames" <<'PY' || fail "windows overlap or leave the screen: $(cat "$WORK/frames")"
import sys
boxes = [tuple(map(int, line.split())) for line in open(sys.argv[1]) if line.strip()]
bad = []
for i, (x, y, w, h) in enumerate(boxes):
    if x < 0 or y < 0 or x + w > 1280 or y + h > 1024:
        bad.append(f"{boxes[i]} is off the screen")
    for j in range(i):
        X, Y, W, H = boxes[j]
        if x < X + W and X < x + w and y < Y + H and Y < y + h:
            bad.append(f"{boxes[i]} lies over {boxes[j]}")
print("\n".join(bad))
sys.exit(1 if bad else 0)
PY
echo "PASS: 21 windows started together lie side by side, none over another, all on the screen"

start_many 21 50
eventually_within 90 count_is 51 || fail "$(program_windows | wc -l) windows of 51 came up"
LAST_FRAMES=
for _ in $(seq 200); do settled && break; sleep 0.3; done
frames >"$WORK/frames"
[ "$(cut -d' ' -f1,2 "$WORK/frames" | sort | uniq -d)" = "" ] ||
    fail "windows on one spot: $(cut -d' ' -f1,2 "$WORK/frames" | sort | uniq -d) of: $(tr '\n' '|' <"$WORK/frames")"
awk '$1 < 0 || $2 < 0 || $1 + $3 > 1280 || $2 + $4 > 1024 { bad = 1 } END { exit bad }' "$WORK/frames" ||
    fail "a window off the screen: $(cat "$WORK/frames")"
echo "PASS: 51 windows, no two on one spot, all on the screen"
