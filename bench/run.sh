#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds an optimised tree in build-bench/, runs the command benchmarks and the start-up
# comparison and the editing figures in one go, and prints one table of ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-bench --parallel "$(nproc)" --target i8080-registers bench_commands bench_editing bench_history bench_bits baseline_window > /dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
build-bench/bench/bench_commands --benchmark_repetitions=5 --benchmark_min_time=0.1 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/commands.json" --benchmark_out_format=json > /dev/null
/usr/bin/python3 bench/startup.py build-bench/app/i8080-registers build-bench/bench/baseline_window 15 > "$out/startup.json"
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_editing > "$out/editing.json"
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_history > "$out/history.json"
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_bits > "$out/bits.json"
/usr/bin/python3 bench/report.py "$out/commands.json" "$out/startup.json" "$out/editing.json" "$out/history.json" \
    "$out/bits.json"
# The start with the desktop's settings portal answering, not asked, and not answering.
/usr/bin/python3 bench/startup_portal.py build-bench/app/i8080-registers 15
