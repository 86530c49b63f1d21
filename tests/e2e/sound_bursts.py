#!/usr/bin/python3
"""Reads a recording (raw signed 16-bit little-endian mono at 8000 Hz, as parec writes it) and
prints how many times a sound began in it: a start is a 50 ms stretch louder than the threshold
after at least 1.5 s of quiet (or the recording's start)."""
import struct
import sys

RATE, STRETCH, THRESHOLD, QUIET = 8000, 400, 300, 1.5

data = open(sys.argv[1], 'rb').read()
samples = struct.unpack('<%dh' % (len(data) // 2), data[:len(data) // 2 * 2])
starts, quiet_since = 0, -QUIET
for at in range(0, len(samples), STRETCH):
    loud = max((abs(s) for s in samples[at:at + STRETCH]), default=0) > THRESHOLD
    seconds = at / RATE
    if loud:
        if seconds - quiet_since >= QUIET:
            starts += 1
        quiet_since = seconds + STRETCH / RATE
print(starts)
