#!/usr/bin/env bash
# The two commands as a newcomer meets them, on a fresh Debian 12 made with debootstrap
# --variant=minbase, git alone installed, no display: as a user, scripts/run prints the one line
# that installs what it needs, and once root has run that line it builds and brings the window up
# on a virtual display; as root in that user's tree it builds as the user (nothing becomes
# root's); as root in its own tree, scripts/test installs the rest and passes, every test that did
# not run listed with its cause. Downloads about 600 MB from the Debian archive: run only when
# asked (scripts/test fresh). Needs root; the root folder stays for a look (its path is printed).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
if [ "$(id -u)" -ne 0 ]; then echo "SKIP: making a Debian root and entering it needs root"; exit 77; fi
# Every mount made for the root lives in a namespace of this test's own and goes with it.
if [ -z "${TALLIMAR_IN_MOUNT_NS:-}" ]; then
    . "$here/scripts/deps.sh"
    ensure_packages debootstrap git
    exec unshare --mount --propagation private env TALLIMAR_IN_MOUNT_NS=1 bash "$0" "$@"
fi
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $* ($(date +%T))"; }
mirror=$(sed -n 's/^URIs: //p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
root=$(mktemp -d /var/tmp/tallimar-fresh.XXXXXX)
chmod 0755 "$root" # a root folder every user may enter, as "/" is
echo "The fresh root: $root"

step "debootstrap --variant=minbase bookworm"
start=$SECONDS
debootstrap --variant=minbase bookworm "$root" "${mirror:-http://deb.debian.org/debian}" >"$root.debootstrap.log" 2>&1 ||
    fail "debootstrap: $(tail -n 5 "$root.debootstrap.log")"
echo "made in $((SECONDS - start)) s, $(du -smx "$root" | cut -f1) MB"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
# Commands in the root, with a clean environment and no display, as a fresh login has.
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root TERM=dumb "$@"; }
as_ann() { in_root runuser -u ann -- env HOME=/home/ann bash -c "cd ~/tallimar && $1"; }
in_root bash -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends git ca-certificates >/dev/null'
in_root useradd -m ann
git clone -q "$here" "$root/home/ann/tallimar"
chroot "$root" chown -R ann:ann /home/ann/tallimar
git clone -q "$here" "$root/root/tallimar"

# The window of a run on a virtual display (its socket may be an abstract one alone, so the
# display is found by its lock file): the title of the program's top-level window, read with
# xprop (x11-utils, installed as the test's own tool).
title_on_virtual_display() {
    in_root bash -c '
        for auth in /tmp/xvfb-run.*/Xauthority; do [ -f "$auth" ] || continue
            for lock in /tmp/.X*-lock; do
                d=${lock#/tmp/.X}; d=:${d%-lock}
                for id in $(DISPLAY=$d XAUTHORITY=$auth xwininfo -root -tree 2>/dev/null |
                            sed -n "s/^ *\(0x[0-9a-f]*\) \".*(\"tallimar\" \"tallimar\").*/\1/p"); do
                    DISPLAY=$d XAUTHORITY=$auth xprop -id "$id" _NET_WM_NAME; exit 0
                done
            done
        done; exit 1'
}
# Ends every process that runs in the root (its /proc is the machine's: a pkill there would end
# the machine's own Xvfb too).
kill_in_root() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill "${p#/proc/}" 2>/dev/null
    done
    true
}
trap kill_in_root EXIT
# Runs scripts/run in the background (as the command given), waits up to the given seconds for its
# window, prints its title and stops it.
window_of_run() {
    local seconds=$1
    shift
    "$@" >"$root.run.log" 2>&1 &
    local pid=$! title=
    for _ in $(seq $((seconds * 2))); do
        title=$(title_on_virtual_display 2>/dev/null) && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    kill_in_root
    wait "$pid" 2>/dev/null || true
    [ -n "$title" ] || fail "no window came up: $(tail -n 20 "$root.run.log")"
    echo "$title"
}

step "as a user, scripts/run with nothing installed"
status=0
as_ann scripts/run >"$root.user.log" 2>&1 || status=$?
cat "$root.user.log"
[ "$status" = 1 ] || fail "scripts/run as a user ended with $status"
line=$(sed -n "s/^  su -c '\(.*\)'\$/\1/p" "$root.user.log")
[ -n "$line" ] || fail "no su -c line was printed"
for p in xvfb xauth qt6-base-dev --no-install-recommends; do
    [[ " $line " == *" $p "* ]] || fail "the line lacks $p: $line"
done

step "root runs the printed line"
start=$SECONDS
before=$(du -smx "$root" | cut -f1)
# A person answers apt's question; debconf asks nothing of a build's packages.
in_root env DEBIAN_FRONTEND=noninteractive bash -c "$line" < <(yes) >"$root.line.log" 2>&1 || fail "the printed line failed: $(tail -n 20 "$root.line.log")"
echo "installed in $((SECONDS - start)) s: $(grep -c '^Unpacking\|^Setting up' "$root.line.log" || true) steps," \
    "$(( $(du -smx "$root" | cut -f1) - before )) MB of disk"
in_root bash -c 'apt-get install -y -qq --no-install-recommends x11-utils >/dev/null' # the test's tool

step "as the user again: scripts/run builds and shows the window on a virtual display"
start=$SECONDS
title=$(window_of_run 900 as_ann scripts/run)
echo "window after $((SECONDS - start)) s: $title"
grep -q 'virtual one with xvfb-run -a' "$root.run.log" || fail "scripts/run did not say it used a virtual display"
echo "build folder: $(du -sm "$root/home/ann/tallimar/build" | cut -f1) MB"

step "root in the user's tree: scripts/run builds as the user"
title=$(window_of_run 300 in_root bash -c 'cd /home/ann/tallimar && scripts/run')
echo "window: $title"
grep -q 'Building as ann' "$root.run.log" || fail "root did not hand the build to ann: $(cat "$root.run.log")"
owned=$(chroot "$root" find /home/ann/tallimar -uid 0 | head -n 5)
[ -z "$owned" ] || fail "root's files in the user's tree: $owned"

step "root in its own tree: scripts/test"
start=$SECONDS
status=0
in_root bash -c 'cd /root/tallimar && scripts/test' >"$root.test.log" 2>&1 || status=$?
grep -E '^(Installing|Installed|Note:)|tests passed|did not run|^  [a-z_0-9]+: ' "$root.test.log" || true
[ "$status" = 0 ] || fail "scripts/test ended with $status: $(grep -A30 'tests FAILED' "$root.test.log" | head -n 40)"
echo "scripts/test in $((SECONDS - start)) s; the root is now $(du -smx "$root" | cut -f1) MB"
echo "PASS: the two commands work on a fresh Debian 12, as a user and as root"
