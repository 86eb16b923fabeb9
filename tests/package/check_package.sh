#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as Debian would take it. Builds it with dpkg-buildpackage, as a plain
# user, from a fresh copy of the sources, running the headless tests, then checks that
# - lintian --pedantic finds no error and no warning, and no informational tag but those named
#   in the README;
# - the program is stripped and hardened (hardening-check), with its debug symbols in -dbgsym;
# - the manual page renders without a warning, and so does each translation of it, at
#   Debian's path for its language, naming the same keys;
# - the metadata's release is the changelog's;
# - apt can install the package here, and the packaged program, started in Xvfb, carries its
#   icon and the WM_CLASS its desktop entry names.
# Run by CI beside the test suite, not by CTest: building the package runs CTest. With a folder
# as its argument it leaves the checked package there, and tests/package/reprotest.sh builds it
# once more with the build's surroundings changed and compares the two.
set -euo pipefail
keep=${1:-}
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
allowed_info_tags=(cannot-check-whether-usr-share-doc-symlink-points-to-foreign-package)

builder=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
    builder=i8080-builder
    id "$builder" > /dev/null 2>&1 || useradd --create-home --shell /bin/bash "$builder"
fi
as_builder() { if [ "$(id -un)" = "$builder" ]; then "$@"; else runuser -u "$builder" -- "$@"; fi; }

build() { # where the products go, then dpkg-buildpackage's environment
    local products=$work/$1; shift
    rm -rf "$work/source"
    scripts/source-tree.sh "$work/source/i8080-registers"
    chown -R "$builder" "$work/source"
    (cd "$work/source/i8080-registers" && as_builder env "$@" dpkg-buildpackage -us -uc -b > ../build.log 2>&1) \
        || { tail -60 "$work/source/build.log"; echo "dpkg-buildpackage failed"; exit 1; }
    mkdir "$products"
    mv "$work/source"/*.deb "$work/source"/*.changes "$work/source"/*.buildinfo "$work/source/build.log" "$products"/
}

# As many jobs as the CPUs this run may use (nproc counts those of its affinity), as Debian's
# build daemons do; without it debhelper builds and tests one at a time.
build first DEB_BUILD_OPTIONS="parallel=$(nproc)"
grep -q "tests passed" "$work/first/build.log" || { echo "the package build ran no tests"; exit 1; }
grep -E "tests passed|tests failed" "$work/first/build.log"
chown -R "$builder" "$work/first"
deb=$work/first/i8080-registers_1.0.0_amd64.deb
dbgsym=$work/first/i8080-registers-dbgsym_1.0.0_amd64.deb
[ -f "$deb" ] && [ -f "$dbgsym" ] || { ls "$work/first"; echo "the package or its -dbgsym is missing"; exit 1; }

lintian_out=$(cd "$work" && as_builder lintian --pedantic --info --fail-on error,warning "$work/first/i8080-registers_1.0.0_amd64.changes") \
    || { echo "$lintian_out"; echo "lintian failed"; exit 1; }
echo "lintian --pedantic: ${lintian_out:-no tags}"
while read -r severity package tag _; do
    [ -n "$tag" ] || continue
    [[ " ${allowed_info_tags[*]} " == *" $tag "* ]] || { echo "unexpected lintian tag: $severity $package $tag"; exit 1; }
done <<< "$lintian_out"

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/i8080-registers
# Control-flow protection cannot be had on Debian 12: its C run-time objects lack the marking,
# so the linker drops it from every program.
# Branch protection (BTI and PAC) is AArch64's; the hardening-check of Debian 13 and later asks
# for it on every architecture.
not_here=(--nocfprotection)
if [ "$(dpkg --print-architecture)" != arm64 ] && [[ $(hardening-check --help 2>&1) == *--nobranchprotection* ]]; then
    not_here+=(--nobranchprotection)
fi
hardening-check "${not_here[@]}" "$program"
file "$program" | grep -q ", stripped" || { file "$program"; echo "the program is not stripped"; exit 1; }
if readelf -d "$program" | grep -qE 'RPATH|RUNPATH'; then echo "the program carries a search path"; exit 1; fi
echo "installed size: $(dpkg-deb -f "$deb" Installed-Size) KiB; program $(stat -c %s "$program") bytes"

man_page=$root/usr/share/man/man1/i8080-registers.1.gz
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$man_page" 2>&1 > /dev/null)
[ -z "$warnings" ] || { echo "the manual page renders with warnings: $warnings"; exit 1; }
# The translated pages at Debian's paths, /usr/share/man/LANGUAGE/man1, with the desktop entry's
# and the metadata's translations.
tests/package/check_translations.py "$root/usr/share" io.github.i8080registers.I8080Registers

metainfo=$root/usr/share/metainfo/io.github.i8080registers.I8080Registers.metainfo.xml
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l debian/changelog -S Date)" +%F)
grep -q "<release version=\"$version\" date=\"$date\"/>" "$metainfo" \
    || { grep release "$metainfo"; echo "the metadata's newest release is not $version of $date"; exit 1; }

apt-get install --simulate --no-install-recommends "$deb" > "$work/apt.log" 2>&1 \
    || { cat "$work/apt.log"; exit 1; }
/usr/bin/python3 tests/x11/real_window.py "$program" \
    "$root/usr/share/applications/io.github.i8080registers.I8080Registers.desktop"
echo "package: $(basename "$deb"), Depends: $(dpkg-deb -f "$deb" Depends)"
if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp "$deb" "$dbgsym" "$keep"/
fi
