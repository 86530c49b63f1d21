#!/usr/bin/env bash
# "OK" on a full disk: the settings folder is a small tmpfs filled up. With no free block the save
# fails: the error box comes up and the stored file stays byte for byte, with no file left beside
# it. With one free block (room for a lock file, where QSettings 6.4 then lost the whole file) the
# new target and title are stored. Needs root for the mount; it lives in a private mount namespace.
if [ -z "${TALLIMAR_IN_MOUNT_NS:-}" ]; then
    if [ "$(id -u)" -ne 0 ]; then echo "SKIP: mounting a tmpfs needs root"; exit 77; fi
    exec unshare --mount --propagation private env TALLIMAR_IN_MOUNT_NS=1 bash "$0" "$@"
fi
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
    click_at "$dlg" $OK_BUTTON
}

save_on_disk_leaving 0
box=$(window_matching '^-?[0-9]+ Days -?[0-9]+:-?[0-9]+:-?[0-9]+$')
[ "$(cat "$XDG_CONFIG_HOME/Tallimar.conf"; echo x)" = "${before}x" ] ||
    fail "the stored file changed: $(cat "$XDG_CONFIG_HOME/Tallimar.conf")"
[ "$(ls -A "$XDG_CONFIG_HOME" | sort | tr '\n' ' ')" = "Tallimar.conf filler " ] ||
    fail "left in the folder: $(ls -A "$XDG_CONFIG_HOME")"
xdotool windowfocus "$box"
eventually focused "$box" || fail "the error box did not take the focus"
xdotool key Return
eventually bash -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable" || fail "the error box did not close"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true

save_on_disk_leaving 1
eventually grep -qx 'date=47484.75' "$XDG_CONFIG_HOME/Tallimar.conf" ||
    fail "with one free block: $(cat "$XDG_CONFIG_HOME/Tallimar.conf")"
grep -qx 'title=Trip' "$XDG_CONFIG_HOME/Tallimar.conf" || fail "the title was lost"
echo "PASS: a full disk shows the error box and keeps the file; one free block is enough to save"
