#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever the build, the program and its tests need
# and this machine lacks. Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config file
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev qt6-tools-dev libqt6opengl6-dev
    qt6-l10n-tools qt6-translations-l10n
    libxcb1-dev
    librsvg2-bin fonts-liberation2
    xvfb xauth x11-utils openbox python3 python3-xlib
    xfwm4 icewm fluxbox mutter kwin-x11 kwin-style-breeze weston xwayland qt6-wayland
    kwin-wayland libwayland-dev plasma-wayland-protocols python3-gi "freerdp2-x11|freerdp3-x11" openssl
    gnome-shell gir1.2-gdkpixbuf-2.0
    dbus-daemon dbus-x11 at-spi2-core python3-pyatspi
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool xclip
    xdg-desktop-portal xdg-desktop-portal-gtk dconf-service dconf-gsettings-backend libglib2.0-bin
    desktop-file-utils appstream debootstrap procps
    build-essential dpkg-dev debhelper lintian devscripts man-db
    reprotest diffoscope-minimal faketime locales-all
    libbenchmark-dev
)

# A name counts as installed when an installed package has it or provides it: Debian 13 and
# later ship libqt6opengl6-dev only as a name qt6-base-dev provides. Where releases name a
# package otherwise ("freerdp2-x11|freerdp3-x11"), any of the names will do.
installed=$(dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' |
    awk -F'|' '$1 ~ /^ii/ { print $2; n = split($3, provided, ", "); for (i = 1; i <= n; i++) { sub(/ .*/, "", provided[i]); print provided[i] } }' |
    sort -u)
missing=()
for package in "${packages[@]}"; do
    found=
    for name in ${package//|/ }; do
        grep -qxF "$name" <<<"$installed" && found=$name
    done
    [ -n "$found" ] || missing+=("$package")
done

# The first of the names this release has.
available() {
    local name
    for name in ${1//|/ }; do
        if apt-cache show "$name" > /dev/null 2>&1; then
            echo "$name"
            return
        fi
    done
    echo "${1%%|*}"
}

if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    # Another apt or dpkg at work on the machine is waited for, not failed on.
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    for i in "${!missing[@]}"; do
        missing[i]=$(available "${missing[i]}")
    done
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends "${missing[@]}"
fi
