#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions of bench_bits' measured work under callgrind, part by part, and
# prints them with the ratios the benchmark's goals are set for. Usage:
#   bench/count_bits.sh [build-bench/bench/bench_bits]
set -euo pipefail
bench=${1:-build-bench/bench/bench_bits}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The instructions collected inside the functions named, for one part's work.
count() {
    local part=$1 measured=$2
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/$part.$measured" \
        --toggle-collect="*$measured*" "$bench" --count "$part" > /dev/null 2> "$out/log"
    callgrind_annotate "$out/$part.$measured" 2> /dev/null | awk '/PROGRAM TOTALS/ && !found { gsub(",", "", $1); print $1; found = 1 }'
}

insert_with=$(count insert-with measuredKeystroke)
insert_without=$(count insert-without measuredKeystroke)
overwrite_with=$(count overwrite-with measuredKeystroke)
overwrite_without=$(count overwrite-without measuredKeystroke)
paste_with=$(count paste-with measuredPaste)
paste_without=$(count paste-without measuredPaste)
bare=$(count paste-with measuredBareSetTexts)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
echo "| instructions | program | against | ratio |"
echo "|---|---:|---:|---:|"
echo "| 200 keystrokes inserting, with the bits / without | $insert_with | $insert_without | $(ratio "$insert_with" "$insert_without") |"
echo "| 200 keystrokes overwriting, with the bits / without | $overwrite_with | $overwrite_without | $(ratio "$overwrite_with" "$overwrite_without") |"
echo "| 200 pastes of 13 fields / 13 bare setText | $paste_with | $bare | $(ratio "$paste_with" "$bare") |"
echo "| the same without the bits / 13 bare setText | $paste_without | $bare | $(ratio "$paste_without" "$bare") |"
