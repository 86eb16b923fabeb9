#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, then configures and builds with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build-sanitize -DI8080_SANITIZE=ON -DI8080_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-sanitize --parallel "$(nproc)"
