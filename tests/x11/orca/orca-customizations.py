# SPDX-License-Identifier: GPL-3.0-or-later
# Loaded by Orca at start from the test's preferences folder: its debug log is written line by
# line, so the test can read what Orca spoke while Orca runs. Orca opens the log before it
# loads this; the file is made line-buffered rather than any function of Orca's wrapped, as
# those change between versions (Orca 48 has no println).
import orca.debug

if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
