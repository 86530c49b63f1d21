#!/usr/bin/env bash
# "OK" on a full disk: the settings folder is a small tmpfs filled up. With no free block the save
# fails and changes nothing: the error box comes up, the stored file stays byte for byte with no
# file left beside it, the window counts the old target under its old title, and the dialog stays
# open with what was typed. With one free block (room for a lock file, where QSettings 6.4 then lost the whole file) the
# new target and title are stored. Needs root for the mount; it lives in a private mount namespace.
if [ -z "${TALLIMAR_IN_MOUNT_NS:-}" ]; then
    if [ "$(id -u)" -ne 0 ]; then echo "SKIP: mounting a tmpfs needs root"; exit 77; fi
    # The mount lives in a namespace of its own whose "/" is made private: a chroot's "/" is no
    # mount point, and a container may give no rights to make a namespace.
    if ! mountpoint -q /; then echo 'SKIP: "/" is not a mount point (a chroot?), so no private mount of it can be made'; exit 77; fi
    if ! unshare --mount true 2>/dev/null; then echo "SKIP: no rights to make a mount namespace"; exit 77; fi
    exec unshare --mount --propagation private env TALLIMAR_IN_MOUNT_NS=1 bash "$0" "$@"
fi
{ export LC_ALL=en_US.UTF-8; } 2>/dev/null # the date box reads MM/DD/YYYY
. "$(dirname "$0")/lib.sh"
trap 'kill "$APP_PID" 2>/dev/null || true; umount "$XDG_CONFIG_HOME" 2>/dev/null || true; cleanup' EXIT
before='[data]
date=47484.5
title=Trip
'

# Fills the settings folder, leaving $1 free blocks of 4 KiB.
fill_leaving() {
    dd if=/dev/zero of="$XDG_CONFIG_HOME/filler" bs=4096 2>/dev/null || true
    local size
    size=$(stat -c %s "$XDG_CONFIG_HOME/filler")
    truncate -s $((size - $1 * 4096)) "$XDG_CONFIG_HOME/filler"
}

save_on_disk_leaving() {
    umount "$XDG_CONFIG_HOME" 2>/dev/null || true
    mount -t tmpfs -o size=64k tmpfs "$XDG_CONFIG_HOME"
    printf '%s' "$before" > "$XDG_CONFIG_HOME/Tallimar.conf"
    fill_leaving "$1"
    start_app
    main=$(window_matching 'Trip$')
    dlg=$(open_configure "$main")
    type_into "$dlg" $HOURS_BOX "18"
    [ "$1" -gt 0 ] || { type_into "$dlg" $DATE_BOX "01/01/2040"; type_into "$dlg" $TITLE_BOX "Wedding"; }
    click_at "$dlg" $OK_BUTTON
}

# The days the title counts, as the taskbar shows it.
days_in_title() {
    title_of "$main" | sed -n 's/^\(-\?[0-9]*\) Days .*/\1/p'
}

save_on_disk_leaving 0
box=$(window_matching '^-?[0-9]+ Days -?[0-9]+:-?[0-9]+:-?[0-9]+$')
[ "$(cat "$XDG_CONFIG_HOME/Tallimar.conf"; echo x)" = "${before}x" ] ||
    fail "the stored file changed: $(cat "$XDG_CONFIG_HOME/Tallimar.conf")"
[ "$(ls -A "$XDG_CONFIG_HOME" | LC_ALL=C sort | tr '\n' ' ')" = "Tallimar.conf filler " ] ||
    fail "left in the folder: $(ls -A "$XDG_CONFIG_HOME")"
xdotool windowfocus "$box"
eventually focused "$box" || fail "the error box did not take the focus"
# The message, and why on a line of its own (copied with Ctrl+C, as for a report).
printf '' | xclip -selection clipboard 2>/dev/null
xdotool key --clearmodifiers ctrl+c
said() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "Failed to set data for 'date'
The disk is full." ]; }
eventually said || fail "the error box said: $(xclip -o -selection clipboard 2>/dev/null)"
xdotool key Return
eventually bash -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable" || fail "the error box did not close"
xwininfo -id "$dlg" | grep -q IsViewable || fail "the dialog closed after the failed save"
# 1 January 2030 lies about 1100 days ahead, the typed 2040 about 4760 (it showed "4764 Days").
title=$(title_of "$main")
[[ "$title" == *" — Trip" ]] || fail "the title after the failed save: $title"
days=$(days_in_title)
expected=$(awk -v now="$(now_serial)" 'BEGIN { printf "%d", 47484.5 - now }')
[ -n "$days" ] && [ $((days - expected)) -ge -1 ] && [ $((days - expected)) -le 1 ] || fail "the window counts $days days after the failed save, not $expected"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true

save_on_disk_leaving 1
eventually grep -qx 'date=47484.75' "$XDG_CONFIG_HOME/Tallimar.conf" ||
    fail "with one free block: $(cat "$XDG_CONFIG_HOME/Tallimar.conf")"
grep -qx 'title=Trip' "$XDG_CONFIG_HOME/Tallimar.conf" || fail "the title was lost"
echo "PASS: a full disk shows the error box and keeps the file; one free block is enough to save"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true

# Start at login on the full disk: the error box says so, and no entry is left (an empty entry
# that started nothing was left, without a word).
umount "$XDG_CONFIG_HOME" 2>/dev/null || true
mount -t tmpfs -o size=64k tmpfs "$XDG_CONFIG_HOME"
printf '%s' "$before" > "$XDG_CONFIG_HOME/Tallimar.conf"
mkdir "$XDG_CONFIG_HOME/autostart"
fill_leaving 0
start_app
main=$(window_matching 'Trip$')
xdotool windowactivate --sync "$main" 2>/dev/null || true
eventually bash -c "[ \"\$(xdotool getactivewindow)\" = $main ]" || fail "the window never became active"
xdotool key shift+F10; sleep 0.5; xdotool key Down Down Return
box=$(window_matching '^-?[0-9]+ Days -?[0-9]+:-?[0-9]+:-?[0-9]+$')
xdotool windowfocus "$box"
eventually focused "$box" || fail "the error box for Start at login did not take the focus"
printf '' | xclip -selection clipboard 2>/dev/null
xdotool key --clearmodifiers ctrl+c
entry_said() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "Failed to write '$XDG_CONFIG_HOME/autostart/org.example.tallimar.desktop'
The disk is full." ]; }
eventually entry_said || fail "the error box said: $(xclip -o -selection clipboard 2>/dev/null)"
[ -z "$(ls -A "$XDG_CONFIG_HOME/autostart")" ] ||
    fail "left in the autostart folder: $(ls -lA "$XDG_CONFIG_HOME/autostart")"
echo "PASS: Start at login on a full disk says so and leaves no entry"
