#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's reproducible-builds tester on the package: reprotest builds it with dpkg-buildpackage
# with the time, time zone, umask, locale, environment, build path, home folder, kernel name,
# number of CPUs and address-space layout changed, and fails unless that build gives the same
# .deb files as the plain one (diffoscope shows any difference). The plain build is the one
# tests/package/check_package.sh built and checked, with the headless tests, when its folder
# is given; else reprotest makes it first. The varied build skips the tests, so the comparison
# also shows that running them changes nothing in the package.
# Left alone: the user and group and the host and domain names (they need sudo and other
# users set up for it) and the order of files in a folder (a FUSE mount).
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
control=()
if [ -n "${1:-}" ]; then
    # Laid out as reprotest keeps a build's artifacts: beside an empty source-root, all dated 0.
    mkdir -p "$work/control/source-root"
    cp "$1"/*.deb "$work/control/"
    touch -d@0 "$work/control/source-root" "$work/control"/*.deb
    control=(--control-build "$work/control")
fi
scripts/source-tree.sh "$work/i8080-registers"
cd "$work/i8080-registers"
if ! reprotest --vary=-user_group,-domain_host,-fileordering --store-dir "$work/store" "${control[@]}" \
        -c "DEB_BUILD_OPTIONS='nocheck parallel=$(nproc)' dpkg-buildpackage --no-sign -b" . '../*.deb' \
        > "$work/reprotest.log" 2>&1; then
    grep -v -e '^perl: warning' -e '^\s*LANGUAGE\|^\s*LC_ALL\|^\s*LANG\|are supported and installed' \
        "$work/reprotest.log" | tail -100
    echo "reprotest: the package does not reproduce"
    exit 1
fi
sed -n '/^Reproduction successful/,$p' "$work/reprotest.log"
