#!/usr/bin/env bash
# Builds the Debian package into build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cpack --config build/CPackConfig.cmake -G DEB -B build/package
ls build/package/*.deb
