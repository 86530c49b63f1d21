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
for part in 'Usage: tallimar [--countdown NAME]' '--list' '--set DATE' 'Exit status' \
            '$XDG_CONFIG_HOME/Tallimar.conf' 'XDG_CONFIG_HOME' 'WAYLAND_DISPLAY' 'QT_QPA_PLATFORM'; do
    grep -qF -- "$part" <<<"$out" || fail "--help does not say '$part': $out"
done
# The first of the two answers; stray arguments before it do not matter.
[ "$("$BIN" party.ics --version --help)" = "tallimar 1.0.0.0" ] || fail "--version after a file"

# Options without their value, or that do not go together: one line, status 2, no window sought.
for args in "--countdown" "--title x" "--list --set 2030-12-24" "--countdown="; do
    status=0
    # shellcheck disable=SC2086 # each a list of arguments
    "$BIN" $args >"$WORK/stdout" 2>"$WORK/stderr" || status=$?
    [ "$status" -eq 2 ] || fail "'$args' exited $status: $(cat "$WORK/stderr")"
    [ "$(wc -l <"$WORK/stderr")" -eq 1 ] && grep -q '^tallimar: ' "$WORK/stderr" ||
        fail "'$args' said: $(cat "$WORK/stderr")"
done
# --list and --set need no display either.
"$BIN" --set "2030-12-24 18:00" --title Eve || fail "--set without a display exited $?"
"$BIN" --list | grep -q 'Eve' || fail "--list without a display: $("$BIN" --list)"

# A display number that cannot be live: no socket, no lock file, and no server answers on it (a
# fixed one, :77, was another program's on some machines).
free_display() {
    local n
    for n in $(seq 200 999); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && continue
        echo ":$n"
        return 0
    done
    fail "no free display number"
}
absent=$(free_display)

# No display at all, one that is not there, and a Wayland display that is not there.
for display in "" "$absent" "wayland:tallimar-none"; do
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
# A platform plugin that is not there is no missing display: Qt's own words, not ours.
status=0
QT_QPA_PLATFORM=bogus "$BIN" >"$WORK/stdout" 2>"$WORK/stderr" || status=$?
[ "$status" -eq 1 ] || fail "with a bogus platform the program exited $status: $(cat "$WORK/stderr")"
grep -q 'Could not find the Qt platform plugin "bogus"' "$WORK/stderr" ||
    fail "Qt's error is not shown: $(cat "$WORK/stderr")"
grep -q 'no display' "$WORK/stderr" && fail "a bogus platform taken for no display: $(cat "$WORK/stderr")"
echo "PASS: --version, --help, one line with exit code 1 where there is no display, Qt's own error for a platform that is not there"
