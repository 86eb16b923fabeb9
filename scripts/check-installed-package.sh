#!/usr/bin/env bash
# Installs the Debian package on this machine with apt, as a user would, and starts the
# installed program from PATH in a real X server. Changes the machine: CI runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/package.sh > /dev/null
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --reinstall ./build/package/i8080-registers_*.deb
installed=$(command -v i8080-registers)
[ "$installed" = /usr/bin/i8080-registers ] || { echo "i8080-registers is not on PATH: $installed"; exit 1; }
/usr/bin/python3 tests/x11/real_window.py "$installed"
