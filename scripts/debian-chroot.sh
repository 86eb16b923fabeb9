#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and tests the sources in a Debian release of their own, in a chroot, as root:
#   scripts/debian-chroot.sh RELEASE FOLDER [COMMAND...]
# makes FOLDER a minimal Debian RELEASE (debootstrap, from Debian's packages) unless it is one
# already, copies the sources to /src in it, installs what they need (setup-debian.sh) and runs
# COMMAND there, in /src. By default: the build (without the benchmarks), the headless tests
# and the desktop tests that depend on Qt's behaviour; `true` only makes the chroot ready. Whatever it mounts is unmounted at the end, on failure too.
# MIRROR names another Debian mirror.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 RELEASE FOLDER [COMMAND...]" >&2; exit 2; }
release=$1
root=$(realpath -m "$2")
shift 2
mirror=${MIRROR:-http://deb.debian.org/debian}
sources=$(cd "$(dirname "$0")/.." && pwd)
qt_behaviour_tests='^(tst_editing_x11|accessibility_bus|color_scheme_portal|history_keys)$'
if [ $# -eq 0 ]; then
    set -- bash -c "cmake -S . -B build -DI8080_BENCHMARKS=OFF && cmake --build build --parallel \$(nproc) \
        && ctest --test-dir build --output-on-failure --label-exclude desktop --parallel \$(nproc) \
        && ctest --test-dir build --output-on-failure --tests-regex '$qt_behaviour_tests' --parallel \$(nproc)"
fi
[ "$(id -u)" -eq 0 ] || { echo "$0: debootstrap and chroot need root" >&2; exit 1; }

# Testing's Release file may be past its Valid-Until on a mirror's copy.
no_expiry=(-o Acquire::Check-Valid-Until=false)
if [ ! -e "$root/.debootstrapped" ]; then
    command -v debootstrap > /dev/null \
        || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
    rm -rf --one-file-system "$root"
    # An older debootstrap knows no script for a newer release: testing's is sid's.
    script=()
    [ -e "/usr/share/debootstrap/scripts/$release" ] || script=(/usr/share/debootstrap/scripts/sid)
    debootstrap --variant=minbase "$release" "$root" "$mirror" "${script[@]}"
    echo 'Acquire::Check-Valid-Until "false";' > "$root/etc/apt/apt.conf.d/99no-expiry"
    # Packages installed in the chroot start no services.
    printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    touch "$root/.debootstrapped"
fi

# Every mount point inside the chroot, the deepest first: those made here and any a test left.
mounts_inside() {
    awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r
}
unmount_all() {
    local point
    for point in $(mounts_inside); do
        umount "$point" 2>/dev/null || umount -l "$point"
    done
}
trap unmount_all EXIT
# Ended by a signal, the script still exits through its EXIT trap.
trap 'exit 130' INT TERM HUP
unmount_all

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
# A /dev of its own, with the devices the build and the tests use, rather than the machine's:
# removing the folder then removes none of the machine's devices.
mount -t tmpfs -o mode=755,nosuid dev "$root/dev"
for device in "null c 1 3" "zero c 1 5" "full c 1 7" "random c 1 8" "urandom c 1 9" "tty c 5 0" "fuse c 10 229"; do
    read -r name type major minor <<<"$device"
    mknod -m 666 "$root/dev/$name" "$type" "$major" "$minor"
done
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
ln -s /proc/self/fd "$root/dev/fd"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The X servers' socket folder, open to every user, as systemd-tmpfiles makes it at boot and a
# chroot never boots: mutter creates a missing one without the write bits and then refuses it.
mkdir -p "$root/tmp/.X11-unix"
chmod 1777 "$root/tmp/.X11-unix"
# The Orca test's lock, the machine's own file: only one Orca of a user can run on a machine,
# and the chroot's tests and the machine's take turns by it.
orca_lock=/tmp/i8080-orca-$(id -u).lock
touch "$orca_lock" "$root$orca_lock"
mount --bind "$orca_lock" "$root$orca_lock"

# The build folder stays from one run to the next, so that a run builds only what changed.
[ ! -d "$root/src/build" ] || mv "$root/src/build" "$root/build-kept"
rm -rf --one-file-system "$root/src"
"$sources/scripts/source-tree.sh" "$root/src"
[ ! -d "$root/build-kept" ] || mv "$root/build-kept" "$root/src/build"
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    /src/scripts/setup-debian.sh
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    bash -c 'cd /src && exec "$@"' command "$@"
