#!/usr/bin/env bash
# The count is the real time left across a change of clocks: the real program with its clock moved
# by libfaketime, preloaded into the program itself so that the window's pid is the program's. The
# expected counts come from Python's zoneinfo, never from the program. Run on a private session
# bus (with_bus.sh), for the notification server of the skipped-hour case.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/notify_lib.sh"

FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
if [ ! -r "$FAKETIME_LIB" ]; then
    echo "SKIP: $FAKETIME_LIB is missing: install Debian's libfaketime"
    exit 77
fi

# zoneinfo's answers: the target's day serial (a local date and time), and the seconds from an
# instant to it in a zone (a time a change skips read with the offset before it, PEP 495 fold=0).
zoneinfo() {
    python3 - "$@" <<'PY'
import sys, datetime as dt
from zoneinfo import ZoneInfo
what, local = sys.argv[1], dt.datetime.fromisoformat(sys.argv[2])
if what == "serial":
    print(f"{(local - dt.datetime(1899, 12, 30)) / dt.timedelta(days=1):.10f}")
else:
    zone, start = ZoneInfo(sys.argv[3]), dt.datetime.fromtimestamp(int(sys.argv[4]), dt.timezone.utc)
    print(int((local.replace(tzinfo=zone).astimezone(dt.timezone.utc) - start).total_seconds()))
PY
}

# Starts the program in zone at the fake instant (seconds since 1970), its clock running on.
start_at() {
    local zone=$1 instant=$2
    shift 2
    TZ=$zone LD_PRELOAD=$FAKETIME_LIB FAKETIME_FMT=%s FAKETIME="@$instant" \
        FAKETIME_DONT_FAKE_MONOTONIC=1 start_app "$@"
}

# "1 Days 2:3:4 — Title" as seconds.
seconds_of() {
    [[ "$1" =~ ^(-?[0-9]+)\ Days\ (-?[0-9]+):(-?[0-9]+):(-?[0-9]+) ]] || return 1
    echo $(( ${BASH_REMATCH[1]} * 86400 + ${BASH_REMATCH[2]} * 3600 + ${BASH_REMATCH[3]} * 60 + ${BASH_REMATCH[4]} ))
}

# Reads the title for the given seconds, a reading a tenth of a second apart, into SAMPLES as
# lines of "real time, seconds left".
sample_titles() {
    local win=$1 until=$(( $(date +%s) + $2 )) title
    SAMPLES=$WORK/samples
    : > "$SAMPLES"
    while [ "$(date +%s)" -lt "$until" ]; do
        title=$(title_of "$win")
        echo "$(date +%s.%N) $(seconds_of "$title" || echo "?$title")" >> "$SAMPLES"
        sleep 0.1
    done
}

# Every reading in SAMPLES counts down by a second a tick (two on a late one), never up, never a
# jump, from within three seconds below the expected start.
counted_through() {
    local expected=$1 what=$2
    awk -v expected="$expected" -v what="$what" '
        $2 ~ /^\?/ { print "FAIL: " what ": the title is \"" substr($2, 2) "\""; bad = 1; exit }
        NR == 1 { if ($2 > expected || $2 < expected - 3) { print "FAIL: " what ": began at " $2 " s, zoneinfo says " expected; bad = 1; exit } }
        NR > 1 && $2 != last { if ($2 > last || last - $2 > 2) { print "FAIL: " what ": " last " s then " $2 " s"; bad = 1; exit } }
        { last = $2; n++ }
        END { if (!bad && expected - last < 10) { print "FAIL: " what ": the count stood still at " last; bad = 1 }
              if (!bad) print "PASS: " what ": " n " readings from " expected " s down to " last " s"; exit bad }
    ' "$SAMPLES"
}

# A change of clocks in the middle of the readings: spring (01:59:52 CET, 8 s before the clocks go
# to 03:00 CEST) and autumn (02:59:52 CEST, 8 s before they go back to 02:00 CET).
for change in "spring 1806195592 2027-03-28T04:00:00" "autumn 1824944392 2027-10-31T12:00:00"; do
    read -r name instant target <<< "$change"
    store "[data]
date=$(zoneinfo serial "$target")
title=Change
"
    start_at Europe/Berlin "$instant"
    win=$(window_matching ' Days ')
    expected=$(zoneinfo left "$target" Europe/Berlin "$instant")
    sample_titles "$win" 16
    counted_through "$expected" "the $name change in Berlin" || exit 1
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
done

# A target in the skipped hour (02:30 on the spring day, which is 03:30 CEST) seen from 03:29:50
# CEST: ten seconds ahead, and its moment told once, as the count reaches it.
start_notification_server "body actions sound"
instant=1806197390
target=2027-03-28T02:30:00
store "[data]
date=$(zoneinfo serial "$target")
title=Skipped
"
expected=$(zoneinfo left "$target" Europe/Berlin "$instant")
[ "$expected" -eq 10 ] || fail "zoneinfo puts the skipped target $expected s away"
start_at Europe/Berlin "$instant"
win=$(window_matching ' Days ')
sample_titles "$win" 14
counted_through "$expected" "a target in the skipped hour" || exit 1
notified 1 || fail "the moment was told $(grep -c ' Notify ' "$NOTIFY_LOG" || true) times: $(cat "$NOTIFY_LOG")"
told=$(awk '/ Notify /{ print $1; exit }' "$NOTIFY_LOG")
shown=$(awk -v told="$told" '$1 <= told { left = $2 } END { print left }' "$SAMPLES")
[ "${shown:-9}" -ge -1 ] && [ "${shown:-9}" -le 1 ] ||
    fail "the moment was told with ${shown:-nothing} s left on the screen"
echo "PASS: the skipped-hour target was told once, with $shown s on the screen"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# A countdown kept in Tokyo's time counts the same from Berlin and from New York; one in local
# time is six hours apart between them.
instant=1924300800 # 2030-12-24 00:00 UTC
target=2030-12-24T18:00:00
expected=$(zoneinfo left "$target" Asia/Tokyo "$instant")
for zone in "zone=Asia/Tokyo" ""; do
    read_in=()
    for machine in Europe/Berlin America/New_York; do
        store "[data]
date=$(zoneinfo serial "$target")
title=Tokyo
$zone
"
        start_at "$machine" "$instant"
        win=$(window_matching ' Days ')
        read_in+=("$(seconds_of "$(title_of "$win")")")
        kill "$APP_PID"
        wait "$APP_PID" 2>/dev/null || true
    done
    if [ -n "$zone" ]; then
        for left in "${read_in[@]}"; do
            [ "$left" -le "$expected" ] && [ "$left" -ge $((expected - 3)) ] ||
                fail "kept in Tokyo: $left s left, zoneinfo says $expected (${read_in[*]})"
        done
        echo "PASS: kept in Tokyo, the same count in Berlin and New York: ${read_in[*]} s"
    else
        apart=$(( read_in[1] - read_in[0] ))
        [ "$apart" -ge $((6 * 3600 - 3)) ] && [ "$apart" -le $((6 * 3600 + 3)) ] ||
            fail "in local time, Berlin and New York are $apart s apart"
        echo "PASS: in local time, New York counts $apart s more than Berlin"
    fi
done
