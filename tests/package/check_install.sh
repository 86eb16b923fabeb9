#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what lands where, with the validators
# a desktop and a software centre apply, and the translations of the entry, the metadata and
# the manual page.
set -euo pipefail
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null

expected=(
    "bin/i8080-registers"
    "share/applications/$id.desktop"
    "share/icons/hicolor/scalable/apps/$id.svg"
    "share/metainfo/$id.metainfo.xml"
    "share/man/man1/i8080-registers.1"
)
for language in de es fr pt_BR; do
    expected+=("share/man/$language/man1/i8080-registers.1")
done
for size in 16 24 32 48 64 128; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || { echo "missing from the install: $file"; exit 1; }
done
[ -x "$prefix/bin/i8080-registers" ] || { echo "the program is not executable"; exit 1; }
unexpected=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || { echo "unexpected files installed: $unexpected"; exit 1; }

desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
grep -qx "Exec=i8080-registers" "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml"
"$(dirname "$0")/check_translations.py" "$prefix/share" "$id"
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
# The icon draws with shapes alone: no text that would need a font.
! grep -q "<text" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || { echo "the icon draws text"; exit 1; }
for size in 16 24 32 48 64 128; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" \
        || { echo "the ${size}x${size} icon is not a PNG of that size"; exit 1; }
done
echo "install tree: ${#expected[@]} files, desktop entry and metadata valid"
