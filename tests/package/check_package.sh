#!/usr/bin/env bash
# Builds the Debian package, checks its contents and the dependencies worked out from the
# binary, lets apt resolve it, and starts the packaged program in a real X server.
set -euo pipefail
build=$1 id=$2 real_window=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" > /dev/null
deb=$(ls "$out"/*.deb)

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/i8080-registers \
            "./usr/share/applications/$id.desktop" \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
            "./usr/share/metainfo/$id.metainfo.xml"; do
    grep -qx -- "$file" <<< "$contents" || { echo "missing from the package: $file"; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "\b$library\b" <<< "$depends" || { echo "Depends lacks $library: $depends"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Package)" = i8080-registers ]

# apt must be able to install it here with its dependencies.
apt-get install --simulate --no-install-recommends "$deb" > "$out/apt.log" 2>&1 \
    || { cat "$out/apt.log"; exit 1; }

dpkg-deb -x "$deb" "$out/root"
python3_system=/usr/bin/python3
"$python3_system" "$real_window" "$out/root/usr/bin/i8080-registers"
echo "package: $(basename "$deb"), Depends: $depends"
