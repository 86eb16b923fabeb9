#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands where, with the validators
# a desktop and a software centre apply.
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
)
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
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
echo "install tree: ${#expected[@]} files, desktop entry and metadata valid"
