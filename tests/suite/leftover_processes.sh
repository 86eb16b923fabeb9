#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs after every other test of the suite. Each test's environment carries the mark given as
# the argument (NAME=value), and every process a test starts inherits it: X servers, window
# managers, session buses and what they activate, speech servers. Any process still carrying
# the mark, other than this script, was left running: list them and fail.
set -uo pipefail
mark=$1

marked_processes() { # the pids that carry the mark, without this script; builtins only, so
    local environ pid var          # that the scan itself starts no marked process
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}; pid=${pid%/environ}
        [ "$pid" = $$ ] || [ "$pid" = "$BASHPID" ] && continue
        while IFS= read -r -d '' var; do
            if [ "$var" = "$mark" ]; then printf '%s\n' "$pid"; break; fi
        done 2> /dev/null < "$environ"
    done
}

# A process told to end by its test may take a moment to go.
for _ in $(seq 50); do
    left=$(marked_processes)
    [ -z "$left" ] && { echo "no process of the suite is left running"; exit 0; }
    sleep 0.1
done
echo "processes the suite started and left running:"
for pid in $left; do
    ps -o pid=,ppid=,etime=,args= -p "$pid" || true
done
exit 1
