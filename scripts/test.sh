#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure
