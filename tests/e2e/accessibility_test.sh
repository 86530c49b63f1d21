#!/usr/bin/env bash
# What a screen reader reads of the real program, as Orca would: through AT-SPI on a private
# accessibility bus (at-spi-bus-launcher on the test's own session bus, the screen reader flag set
# as Orca sets it), read with python3-pyatspi (accessibility.py, which says what it checks).
. "$(dirname "$0")/lib.sh"

[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: no at-spi-bus-launcher"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: no python3-pyatspi"; exit 77; }

# Its settings in memory: there is no dconf service on the test's bus.
GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately \
    >"$WORK/launcher.log" 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true; cleanup' EXIT
announced() {
    dbus-send --session --print-reply --reply-timeout=1000 --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
eventually announced || fail "the accessibility bus did not come up: $(cat "$WORK/launcher.log")"
# A screen reader is running (Orca sets this): the program's accessibility bridge starts.
dbus-send --session --print-reply --reply-timeout=1000 --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null

# The desktop's opener records what a link hands it.
mkdir -p "$WORK/bin"
export RECORD=$WORK/opened
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "$RECORD"\n' >"$WORK/bin/xdg-open"
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"
unset BROWSER DEFAULT_BROWSER

# 1 January 2030, 12:00, in a zone without summer time, so that the expected count is plain.
export TZ=UTC
printf '[data]\ndate=47484.5\ntitle=Exam day\n' >"$XDG_CONFIG_HOME/Tallimar.conf"
# In US English, whose dates the checks spell out.
LC_ALL=en_US.UTF-8 start_app
window_matching 'Exam day$' >/dev/null
timeout 90 /usr/bin/python3 "$(dirname "$0")/accessibility.py" "$APP_PID" ||
    fail "what a screen reader reads (above)"
echo "PASS: a screen reader reads names, roles, values and states, and the new count after OK"
