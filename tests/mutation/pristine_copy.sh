#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A copy of a built mutation folder that stays unchanged, for mutate.py --pristine: the folder
# copied whole, and its CTest files pointed at the copy, so that its tests run its own programs.
# (A test program that names another program by its path, tst_startup, still names the first
# folder's: a mutant that kills it comes out unsure.)
set -euo pipefail
from=$(realpath "$1")
to=$(realpath -m "$2")
rm -rf "$to"
cp -a "$from" "$to"
find "$to" \( -name CTestTestfile.cmake -o -name DartConfiguration.tcl -o -name CMakeCache.txt \) -print0 |
    xargs -0 sed -i -E "s#${from}(/|\"|;|\\)|\$)#${to}\\1#g"
