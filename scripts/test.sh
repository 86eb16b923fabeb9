#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
# The tests share nothing (each starts its own X server, bus and folders), so they run side by
# side; those that load every CPU on purpose run alone.
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
