#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package on this machine with apt, as a user would, and starts the
# installed program from PATH in a real X server. Changes the machine: CI runs it. Takes the
# package built already, or builds it.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-}
if [ -z "$deb" ]; then
    scripts/package.sh > /dev/null
    deb=build/package/i8080-registers_1.0.0_amd64.deb
fi
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# Waits for another apt or dpkg on the machine to finish rather than failing on its lock.
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --reinstall "$(realpath "$deb")"
installed=$(command -v i8080-registers)
[ "$installed" = /usr/bin/i8080-registers ] || { echo "i8080-registers is not on PATH: $installed"; exit 1; }
/usr/bin/python3 tests/x11/real_window.py "$installed" \
    /usr/share/applications/io.github.i8080registers.I8080Registers.desktop
