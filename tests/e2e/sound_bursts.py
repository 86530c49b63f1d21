#!/usr/bin/python3
"""Reads a recording (raw signed 16-bit little-endian mono at 8000 Hz, as parec writes it) and
prints how many times a sound began in it: a start is a 50 ms stretch louder than the threshold
after at least 1.5 s of quiet (or the recording's start). With --loud first, prints instead how
many seconds of it are loud (50 ms stretches over the threshold)."""
import struct
import sys

RATE, STRETCH, THRESHOLD, QUIET = 8000, 400, 300, 1.5

loud_only = sys.argv[1] == '--loud'
data = open(sys.argv[-1], 'rb').read()
samples = struct.unpack('<%dh' % (len(data) // 2), data[:len(data) // 2 * 2])
starts, quiet_since, loud_stretches = 0, -QUIET, 0
for at in range(0, len(samples), STRETCH):
    loud = max((abs(s) for s in samples[at:at + STRETCH]), default=0) > THRESHOLD
    loud_stretches += loud
    seconds = at / RATE
    if loud:
        if seconds - quiet_since >= QUIET:
            starts += 1
        quiet_since = seconds + STRETCH / RATE
print('%.2f' % (loud_stretches * STRETCH / RATE) if loud_only else starts)
