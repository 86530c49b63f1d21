# Helpers for the alarm tests: a sound server of the test's own with a null sink whose monitor is
# recorded, and the moment of a countdown with a notification server mock (notify_lib.sh).
HERE=$(cd "$(dirname "$0")" && pwd)
SOUND_DIR=$WORK/sound
SOUND_PID= RECORD_PID= XSETTINGS_PID=

sound_cleanup() {
    for pid in $RECORD_PID $XSETTINGS_PID $SOUND_HELPERS; do kill "$pid" 2>/dev/null || true; done
    [ -n "$SOUND_PID" ] && { kill -CONT "$SOUND_PID"; kill "$SOUND_PID"; } 2>/dev/null || true
    notify_cleanup
}
trap sound_cleanup EXIT

# A sound server of the test's own with a null sink as the default, on a socket of its own; the
# program is pointed at it through PULSE_SERVER. PulseAudio where it is installed; where only
# PipeWire is (a desktop that has it gets no PulseAudio beside it), PipeWire with its session
# manager and pulse server, all on a runtime folder of the test's own. SOUND_PID is the process
# that answers the program (frozen for the hung server's case).
SOUND_HELPERS=
start_sound_server() {
    mkdir -p "$SOUND_DIR/home"
    if command -v pulseaudio >/dev/null; then
        printf '%s\n' "load-module module-native-protocol-unix socket=$SOUND_DIR/native" \
            'load-module module-null-sink sink_name=tallimar_test' 'set-default-sink tallimar_test' \
            >"$SOUND_DIR/default.pa"
        HOME=$SOUND_DIR/home pulseaudio -n -F "$SOUND_DIR/default.pa" --daemonize=no \
            --exit-idle-time=-1 --use-pid-file=no >"$SOUND_DIR/server.log" 2>&1 &
        SOUND_PID=$!
        export PULSE_SERVER=unix:$SOUND_DIR/native
    else
        local run=$SOUND_DIR/run
        mkdir -m 0700 -p "$run"
        HOME=$SOUND_DIR/home XDG_RUNTIME_DIR=$run pipewire >>"$SOUND_DIR/server.log" 2>&1 &
        SOUND_HELPERS+=" $!"
        # The session manager links streams to sinks; it gives up on a server not yet there.
        pipewire_up() { [ -S "$run/pipewire-0" ]; }
        eventually pipewire_up || fail "PipeWire did not start: $(cat "$SOUND_DIR/server.log")"
        HOME=$SOUND_DIR/home XDG_RUNTIME_DIR=$run wireplumber >>"$SOUND_DIR/server.log" 2>&1 &
        SOUND_HELPERS+=" $!"
        HOME=$SOUND_DIR/home XDG_RUNTIME_DIR=$run pipewire-pulse >>"$SOUND_DIR/server.log" 2>&1 &
        SOUND_PID=$!
        export PULSE_SERVER=unix:$run/pulse/native
    fi
    sound_up() { pactl info >/dev/null 2>&1; }
    eventually sound_up || fail "the sound server did not start: $(cat "$SOUND_DIR/server.log")"
    if ! command -v pulseaudio >/dev/null; then
        pactl load-module module-null-sink sink_name=tallimar_test >/dev/null
        pactl set-default-sink tallimar_test
        sink_default() { [ "$(pactl get-default-sink 2>/dev/null)" = tallimar_test ]; }
        eventually sink_default || fail "the null sink is not the default: $(pactl list short sinks)"
    fi
}

# Records what the null sink plays from now on.
start_recording() {
    [ -n "$RECORD_PID" ] && kill "$RECORD_PID" 2>/dev/null
    : >"$SOUND_DIR/recording.raw"
    parec -d tallimar_test.monitor --raw --format=s16le --rate=8000 --channels=1 \
        >"$SOUND_DIR/recording.raw" 2>>"$SOUND_DIR/parec.log" &
    RECORD_PID=$!
    recording() { [ -s "$SOUND_DIR/recording.raw" ]; }
    eventually recording || fail "nothing is recorded from the null sink: $(cat "$SOUND_DIR/parec.log")"
}

# How many times a sound began in the recording so far.
sounds_heard() {
    /usr/bin/python3 "$HERE/sound_bursts.py" "$SOUND_DIR/recording.raw"
}

heard_once() { [ "$(sounds_heard)" = 1 ]; }

# Seconds of the recording so far that are loud: how long sounds played, one over another or not.
loud_seconds() {
    /usr/bin/python3 "$HERE/sound_bursts.py" --loud "$SOUND_DIR/recording.raw"
}

# Starts the program with its moment 2 s ahead (recording what is played, unless a third
# argument says there is no sound server to record) and waits for the notice.
moment_with_server() {
    start_notification_server "$1"
    [ -n "${3:-}" ] || start_recording
    start_minimised 2 "$2"
    eventually_within 10 notified 1 || fail "$2: no notification: $(cat "$NOTIFY_LOG")"
}

stop_all() {
    if [ -n "$APP_PID" ]; then kill "$APP_PID" 2>/dev/null || true; wait "$APP_PID" 2>/dev/null || true; fi
    APP_PID=
    kill "$NOTIFY_PID" 2>/dev/null || true; wait "$NOTIFY_PID" 2>/dev/null || true; NOTIFY_PID=
}

# Closes the window; ENDED_IN gets how many milliseconds the program took to end. Fails past a
# second, or on a status other than 0.
close_within_a_second() {
    close_window "$win"
    local closed_at status=0
    closed_at=$(date +%s%N)
    for _ in $(seq 40); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.05; done
    ENDED_IN=$(( ($(date +%s%N) - closed_at) / 1000000 ))
    kill -0 "$APP_PID" 2>/dev/null && fail "$1: the program still runs ${ENDED_IN} ms after its close"
    wait "$APP_PID" || status=$?
    APP_PID=
    [ "$status" -eq 0 ] || fail "$1: the program ended with status $status: $(cat "$WORK/out.log")"
}

