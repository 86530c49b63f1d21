#!/usr/bin/env python3
"""Writes the rows of ZoneRulesTest.cpp's tables from Python's zoneinfo, a source independent of
the code under test: the zones' offsets around each case and the true time left of each.
Run: python3 tests/core/zone_cases.py > /tmp/rows.inc, then paste the rows."""
import datetime as dt
from fractions import Fraction
from zoneinfo import ZoneInfo

UTC = dt.timezone.utc

# name, zone, now (local, fold), target (local; read with fold=0: the offset before a gap, the
# first of a repeated hour, as PEP 495 and RFC 5545 settle them)
CASES = [
    ("BerlinWinterToSummer", "Europe/Berlin", (2027, 1, 15, 12, 0, 2, 0, 0), (2027, 7, 15, 12, 0, 0)),
    ("BerlinSummerToWinter", "Europe/Berlin", (2027, 7, 15, 12, 0, 2, 0, 0), (2028, 1, 15, 12, 0, 0)),
    ("NewYorkWinterToSummer", "America/New_York", (2027, 1, 15, 12, 0, 2, 0, 0), (2027, 7, 15, 12, 0, 0)),
    ("NewYorkSummerToWinter", "America/New_York", (2027, 7, 15, 12, 0, 2, 0, 0), (2028, 1, 15, 12, 0, 0)),
    ("LordHoweWinterToSummerHalfAnHour", "Australia/Lord_Howe", (2027, 6, 15, 12, 0, 2, 0, 0), (2027, 12, 15, 12, 0, 0)),
    ("LordHoweSummerToWinterHalfAnHour", "Australia/Lord_Howe", (2027, 12, 15, 12, 0, 2, 0, 0), (2028, 6, 15, 12, 0, 0)),
    ("SaoPauloAcrossSummerTimeBefore2019", "America/Sao_Paulo", (2018, 6, 15, 12, 0, 2, 0, 0), (2019, 1, 15, 12, 0, 0)),
    ("SaoPauloNoSummerTimeAfter2019", "America/Sao_Paulo", (2019, 6, 15, 12, 0, 2, 0, 0), (2020, 1, 15, 12, 0, 0)),
    ("ApiaAcrossTheSkippedDay", "Pacific/Apia", (2011, 12, 29, 12, 0, 15, 0, 0), (2012, 7, 15, 12, 0, 0)),
    ("ApiaTargetOnTheSkippedDay", "Pacific/Apia", (2011, 12, 29, 12, 0, 0, 0, 0), (2011, 12, 30, 12, 0, 0)),
    ("TargetInTheSkippedHour", "Europe/Berlin", (2027, 3, 28, 1, 59, 0, 0, 0), (2027, 3, 28, 2, 30, 0)),
    ("TargetInTheSkippedHourAfterTheChange", "Europe/Berlin", (2027, 3, 28, 3, 10, 0, 0, 0), (2027, 3, 28, 2, 30, 0)),
    ("TargetInTheRepeatedHourFromBefore", "Europe/Berlin", (2027, 10, 31, 1, 30, 0, 0, 0), (2027, 10, 31, 2, 30, 0)),
    ("TargetAndNowInTheFirstRepeatedHour", "Europe/Berlin", (2027, 10, 31, 2, 10, 0, 0, 0), (2027, 10, 31, 2, 30, 0)),
    ("TargetInTheRepeatedHourNowInTheSecond", "Europe/Berlin", (2027, 10, 31, 2, 10, 0, 0, 1), (2027, 10, 31, 2, 30, 0)),
    ("NowExactlyAtTheSpringChange", "Europe/Berlin", (2027, 3, 28, 3, 0, 0, 0, 0), (2027, 3, 28, 4, 0, 0)),
    ("NowAMillisecondBeforeTheSpringChange", "Europe/Berlin", (2027, 3, 28, 1, 59, 59, 999, 0), (2027, 3, 28, 4, 0, 0)),
    ("NowExactlyAtTheAutumnChange", "Europe/Berlin", (2027, 10, 31, 2, 0, 0, 0, 1), (2027, 10, 31, 12, 0, 0)),
    ("NowAMillisecondBeforeTheAutumnChange", "Europe/Berlin", (2027, 10, 31, 2, 59, 59, 999, 0), (2027, 10, 31, 12, 0, 0)),
    ("FarPastLocalMeanTime", "Europe/Berlin", (2027, 1, 15, 12, 0, 0, 0, 0), (1850, 1, 1, 12, 0, 0)),
    ("FarFutureBeyondTheTable", "Europe/Berlin", (2027, 1, 15, 12, 0, 0, 0, 0), (2300, 7, 1, 12, 0, 0)),
    ("SameOffsetBothEnds", "Europe/Berlin", (2027, 4, 1, 12, 0, 0, 250, 0), (2027, 9, 1, 18, 30, 15)),
]

EPOCH = dt.datetime(1970, 1, 1, tzinfo=UTC)


def instant(aware):
    return int((aware - EPOCH) // dt.timedelta(seconds=1))


def offset_at(zone, t):
    return int(dt.datetime.fromtimestamp(t, UTC).astimezone(zone).utcoffset().total_seconds())


def transitions(zone, start, end):
    """(instant, offset) at start and at every change of offset up to end, to the second."""
    rows = [(start, offset_at(zone, start))]
    t = start
    step = 900
    while t < end:
        if offset_at(zone, t + step) != offset_at(zone, t):
            lo, hi = t, t + step
            while hi - lo > 1:
                mid = (lo + hi) // 2
                if offset_at(zone, mid) == offset_at(zone, lo):
                    lo = mid
                else:
                    hi = mid
            rows.append((hi, offset_at(zone, hi)))
        t += step
    return rows


def split(ms):
    days = int(Fraction(ms, 86400000))  # toward zero
    rest = Fraction(ms - days * 86400000, 1000)
    s = round(rest)  # half to even
    h = int(Fraction(s, 3600))
    m = int(Fraction(s, 60)) - h * 60
    return days, h, m, s - m * 60 - h * 3600


tables = {}
for name, zone_name, now, target in CASES:
    zone = ZoneInfo(zone_name)
    y, mo, d, h, mi, s, ms, fold = now
    now_aware = dt.datetime(y, mo, d, h, mi, s, ms * 1000, tzinfo=zone, fold=fold)
    tgt_aware = dt.datetime(*target, tzinfo=zone, fold=0)
    # Aware datetimes of one zone subtract as wall clocks: in UTC they subtract as instants.
    left_ms = (tgt_aware.astimezone(UTC) - now_aware.astimezone(UTC)) // dt.timedelta(milliseconds=1)
    now_offset = int(now_aware.utcoffset().total_seconds())
    for t in (instant(now_aware), instant(tgt_aware)):
        tables.setdefault(zone_name, []).extend(transitions(zone, t - 3 * 86400, t + 3 * 86400))
    fig = split(left_ms)
    print(f'    {{"{name}", "{zone_name}", {{{y}, {mo}, {d}}}, {{{h}, {mi}, {s}, {ms}}}, {now_offset},')
    print(f'     {{{target[0]}, {target[1]}, {target[2]}}}, {{{target[3]}, {target[4]}, {target[5]}, 0}}, {left_ms}LL,')
    print(f'     {{{fig[0]}, {fig[1]}, {fig[2]}, {fig[3]}}}}},')

print()
for zone_name, rows in tables.items():
    kept = []
    for t, o in sorted(set(rows)):
        if not kept or kept[-1][1] != o or t - kept[-1][0] > 7 * 86400:
            kept.append((t, o))
    rows = kept
    print(f'    {{"{zone_name}", {{' + ", ".join(f"{{{t}, {o}}}" for t, o in rows) + "}},")
