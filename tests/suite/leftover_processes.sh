#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs after every other test of the suite. Each test's environment carries the mark given as
# the argument (NAME=value), and every process a test starts inherits it: X servers, window
# managers, session buses and what they activate, speech servers. Any process still carrying
# the mark, other than this script, was left running: list them and fail. A FUSE file system
# mounted under the folders given after the mark (a document portal's, in a runtime folder)
# that was not there when the suite began was left behind too.
#   leftover_processes.sh --record MOUNTS FOLDER...   (first of all: the mounts there already)
#   leftover_processes.sh MARK MOUNTS FOLDER...        (last of all)
set -uo pipefail
mark=$1
mounts_before=$2
shift 2
folders=("$@")

fuse_mounts() { # mount points under the folders; field 5 of mountinfo, type after " - "
    local line point type folder
    while IFS= read -r line; do
        point=$(printf '%s' "$line" | cut -d' ' -f5)
        type=${line#* - }; type=${type%% *}
        [[ $type == fuse* ]] || continue
        for folder in "${folders[@]}"; do
            [[ $point == "$folder"/* ]] && printf '%s (%s)\n' "$point" "$type"
        done
    done < /proc/self/mountinfo
}

if [ "$mark" = --record ]; then
    fuse_mounts > "$mounts_before"
    exit 0
fi

fuse_mounts_left() {
    fuse_mounts | grep -vxF -f "$mounts_before"
}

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
    [ -z "$left" ] && break
    sleep 0.1
done
mounts=$(fuse_mounts_left)
[ -z "$left" ] && [ -z "$mounts" ] && { echo "no process of the suite is left running, no mount left under ${folders[*]}"; exit 0; }
if [ -n "$left" ]; then
    echo "processes the suite started and left running:"
    for pid in $left; do
        ps -o pid=,ppid=,etime=,args= -p "$pid" || true
    done
fi
[ -z "$mounts" ] || printf 'FUSE mounts the suite left behind:\n%s\n' "$mounts"
exit 1
