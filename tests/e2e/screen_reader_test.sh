#!/usr/bin/env bash
# What Orca itself says, read from its debug log ("SPEECH OUTPUT"), on a private accessibility bus:
# the moment spoken once while another window has the focus (nothing was: an accessible alert never
# reached AT-SPI), the date box's order, the drop-down calendar's day as it opens (only the month
# was said) and as the arrows move (Down read the day a week and a day on), and an error box's
# message once. Run on a private session bus (with_bus.sh) under Xvfb with openbox.
. "$(dirname "$0")/lib.sh"

command -v orca >/dev/null || { echo "SKIP: no orca"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: no at-spi-bus-launcher"; exit 77; }
export GSETTINGS_BACKEND=memory LC_ALL=en_US.UTF-8 TZ=UTC
# Orca's settings and speech-dispatcher's socket in the test's own folders.
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$HOME" && mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
ORCA_LOG=$WORK/orca.log
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/launcher.log" 2>&1 &
launcher=$!
orca_pid= others=
trap 'kill $orca_pid $others "$launcher" 2>/dev/null || true; cleanup' EXIT
announced() {
    dbus-send --session --print-reply --reply-timeout=1000 --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
eventually announced || fail "the accessibility bus did not come up: $(cat "$WORK/launcher.log")"
# Its log written line by line (Orca opens it with a block's buffer, so the last words spoken
# waited for more): a start-up hook of Python's, for this run of Orca only.
mkdir -p "$WORK/py"
cat >"$WORK/py/sitecustomize.py" <<'PY'
import builtins, os
_open, _log = builtins.open, os.environ.get("ORCA_LOG")
def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if _log and file == _log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _line_buffered
PY
ORCA_LOG=$ORCA_LOG PYTHONPATH=$WORK/py orca --replace --debug-file="$ORCA_LOG" >"$WORK/orca.out" 2>&1 &
orca_pid=$!
said() { grep -a 'SPEECH OUTPUT' "$ORCA_LOG" 2>/dev/null | sed "s/^.*SPEECH OUTPUT: '//; s/'{.*\$//"; }
says() { said | grep -qF -- "$1"; }
times_said() { said | grep -cF -- "$1" || true; }
# Orca writes its log in blocks: its first lines come once it listens, the rest as events come.
orca_up() { grep -aq 'registering listener for: window:destroy' "$ORCA_LOG" 2>/dev/null; }
eventually_within 30 orca_up || fail "Orca did not start: $(tail -5 "$WORK/orca.out")"

# The moment, while another countdown's window has the focus.
MOMENT=$(( $(date +%s) + 8 ))
"$BIN" --set "$(date -d "@$MOMENT" '+%Y-%m-%d %H:%M:%S')" --title "Exam day" --sound off
start_app
window_matching 'Exam day$' >/dev/null
"$BIN" -c Other >"$WORK/other.log" 2>&1 &
others=$!
eventually says 'Tallimar — Other' || fail "the other window was not read: $(said)"
moment_said="notification Exam day: The countdown to $(date -d "@$MOMENT" '+%-m/%-d/%Y %-I:%M:%S %p') has ended."
eventually_within 15 says "$moment_said" || fail "the moment was not spoken: $(said)"
sleep 2 # and said once: nothing more comes of it
[ "$(times_said "$moment_said")" = 1 ] || fail "the moment was spoken $(times_said "$moment_said") times"
kill "$others"; wait "$others" 2>/dev/null || true; others=
echo "ok: Orca says \"$moment_said\" once, another window focused"

# The drop-down calendar: its day as it opens and as each arrow moves.
main=$(window_matching ' Days ')
dlg=$(open_configure "$main")
# Tab from OK (the focus at the first showing) into the date box, which tells its order.
xdotool key --clearmodifiers Tab
eventually says 'month/day/year' || fail "the date box did not tell its order: $(said | tail -6)"
xdotool key --clearmodifiers ctrl+a; xdotool type --delay 20 "01/01/2030"
xdotool key --clearmodifiers alt+Down
eventually says 'Tuesday, January 1, 2030' || fail "the calendar opened saying: $(said | tail -5)"
for step in "Down:Tuesday, January 8, 2030" "Right:Wednesday, January 9, 2030" \
            "Next:Saturday, February 9, 2030"; do
    xdotool key --clearmodifiers "${step%%:*}"
    eventually says "${step#*:}" || fail "${step%%:*} did not say '${step#*:}': $(said | tail -5)"
done
xdotool key --clearmodifiers Escape
echo "ok: the calendar says the day it opens on and each the arrows move to"

# An error box: its message said once (its description repeated it). A folder where the settings
# file was: OK cannot save. From the date box to OK by Tab, as a person goes.
rm "$XDG_CONFIG_HOME/Tallimar.conf"
mkdir "$XDG_CONFIG_HOME/Tallimar.conf"
for _ in 1 2 3 4 5; do xdotool key --clearmodifiers Tab; done
eventually says 'OK push button' || fail "OK was not reached: $(said | tail -3)"
xdotool key --clearmodifiers Return
message="Failed to set data for 'date'"
eventually says 'alert Tallimar' || fail "the error box was not read: $(said | tail -5)"
eventually says "$message" || fail "the error box's message was not read: $(said | tail -5)"
sleep 1 # and nothing more comes of it
[ "$(times_said "$message")" = 1 ] ||
    fail "the error box's message was said $(times_said "$message") times: $(said | tail -6)"
echo "ok: the error box is read as an alert, its message once"

echo "PASS: Orca speaks the moment once, the date box's order, the calendar's days as they move, and an error box's message once"
