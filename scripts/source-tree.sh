#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the sources, as git knows them (tracked files and new ones not ignored, without build
# trees), into the folder given, as a clean tree to build a package from.
set -euo pipefail
destination=$1
cd "$(dirname "$0")/.."
mkdir -p "$destination"
if command -v git > /dev/null && git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -c | tar -x -C "$destination"
else
    # A tree this script made (a chroot's /src) has no git: all of it but its build folder.
    tar --exclude=./build -c . | tar -x -C "$destination"
fi
