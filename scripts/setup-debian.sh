#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever the build, the program and its tests need
# and this machine lacks. Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config file
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev qt6-tools-dev libqt6opengl6-dev
    libxcb1-dev
    librsvg2-bin fonts-liberation2
    xvfb xauth x11-utils openbox python3 python3-xlib
    xfwm4 icewm fluxbox mutter kwin-x11 kwin-style-breeze weston xwayland qt6-wayland
    dbus-daemon dbus-x11 at-spi2-core python3-pyatspi
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool xclip
    xdg-desktop-portal xdg-desktop-portal-gtk dconf-service dconf-gsettings-backend libglib2.0-bin
    desktop-file-utils appstream
    dpkg-dev debhelper lintian devscripts man-db
    reprotest diffoscope-minimal faketime locales-all
    libbenchmark-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
