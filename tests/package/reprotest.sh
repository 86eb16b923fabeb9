#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's reproducible-builds tester on the package: reprotest builds it twice with
# dpkg-buildpackage, the second time with the time, time zone, umask, locale, environment,
# build path, home folder, kernel name, number of CPUs and address-space layout changed, and
# fails unless the two builds give the same .deb files (diffoscope shows any difference).
# Left alone: the user and group and the host and domain names (they need sudo and other
# users set up for it) and the order of files in a folder (a FUSE mount). The headless tests
# are run by the package check; the builds here skip them.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts/source-tree.sh "$work/i8080-registers"
cd "$work/i8080-registers"
if ! reprotest --vary=-user_group,-domain_host,-fileordering --store-dir "$work/store" \
        -c "DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage --no-sign -b" . '../*.deb' \
        > "$work/reprotest.log" 2>&1; then
    grep -v -e '^perl: warning' -e '^\s*LANGUAGE\|^\s*LC_ALL\|^\s*LANG\|are supported and installed' \
        "$work/reprotest.log" | tail -100
    echo "reprotest: the package does not reproduce"
    exit 1
fi
sed -n '/^Reproduction successful/,$p' "$work/reprotest.log"
