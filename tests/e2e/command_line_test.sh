#!/usr/bin/env bash
# The command line in a terminal without a display, as over ssh: --version and --help answer and
# exit 0 before any window system is touched; a start with no display to connect to says so in one
# line and exits 1, with no core dump and no list of Qt's plugins.
. "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
ulimit -c 0

out=$("$BIN" --version) || fail "--version exited $?"
[ "$out" = "tallimar 1.0.0.0" ] || fail "--version printed '$out'"

out=$("$BIN" --help) || fail "--help exited $?"
for part in 'Usage: tallimar [--help | --version]' 'no other arguments' \
            '$XDG_CONFIG_HOME/Tallimar.conf' 'XDG_CONFIG_HOME' 'WAYLAND_DISPLAY' 'QT_QPA_PLATFORM'; do
    grep -qF -- "$part" <<<"$out" || fail "--help does not say '$part': $out"
done
# The first of the two answers; stray arguments before it do not matter.
[ "$("$BIN" party.ics --version --help)" = "tallimar 1.0.0.0" ] || fail "--version after a file"

# No display at all, one that is not there, and a Wayland display that is not there.
for display in "" ":77" "wayland:tallimar-none"; do
    case $display in
        "") env=() ;;
        wayland:*) env=(WAYLAND_DISPLAY="${display#wayland:}" XDG_RUNTIME_DIR="$WORK") ;;
        *) env=(DISPLAY="$display") ;;
    esac
    status=0
    env "${env[@]}" "$BIN" >"$WORK/stdout" 2>"$WORK/stderr" || status=$?
    [ "$status" -eq 1 ] || fail "with display '$display' the program exited $status: $(cat "$WORK/stderr")"
    line=$(grep '^tallimar:' "$WORK/stderr" || true)
    [[ "$line" == "tallimar: no display to show the window on:"*DISPLAY* ]] ||
        fail "with display '$display' it said: $(cat "$WORK/stderr")"
    [ "$(grep -c '^tallimar:' "$WORK/stderr")" -eq 1 ] || fail "not one line: $(cat "$WORK/stderr")"
    grep -q 'platform plugin' "$WORK/stderr" && fail "Qt's plugin text: $(cat "$WORK/stderr")"
    [ -s "$WORK/stdout" ] && fail "it wrote to standard output: $(cat "$WORK/stdout")"
done
echo "PASS: --version, --help, and one line with exit code 1 where there is no display"
