#!/usr/bin/python3
"""An XSETTINGS manager for the tests: owns _XSETTINGS_S0 on $DISPLAY and publishes the integer
and string settings given as NAME=VALUE arguments (a value of digits is an integer), as a
desktop's settings daemon does. Prints "ready" once it owns the selection; runs until killed."""
import struct
import sys
import time

from Xlib import X, display

settings = []
for argument in sys.argv[1:]:
    name, value = argument.split('=', 1)
    settings.append((name, int(value) if value.lstrip('-').isdigit() else value))


def padded(data):
    return data + b'\0' * (-len(data) % 4)


blob = struct.pack('<B3xII', 0, 1, len(settings))
for name, value in settings:
    encoded = name.encode()
    kind = 0 if isinstance(value, int) else 1
    blob += struct.pack('<BxH', kind, len(encoded)) + padded(encoded) + struct.pack('<I', 0)
    if kind == 0:
        blob += struct.pack('<i', value)
    else:
        text = value.encode()
        blob += struct.pack('<I', len(text)) + padded(text)

d = display.Display()
screen = d.screen()
window = screen.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
settings_atom = d.intern_atom('_XSETTINGS_SETTINGS')
window.change_property(settings_atom, settings_atom, 8, blob)
selection = d.intern_atom('_XSETTINGS_S0')
window.set_selection_owner(selection, X.CurrentTime)
d.sync()
if d.get_selection_owner(selection) != window:
    sys.exit('another XSETTINGS manager owns the selection')
print('ready', flush=True)
while True:
    time.sleep(60)
