#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command in an X server of its own and ends the server after it: the same server
every other test here starts (Xvfb on the first free display, which it chooses itself, so
that tests running side by side never pick the same one). Exits with the command's status.
Usage: in_xvfb.py COMMAND [ARGUMENT...]"""

import os
import subprocess
import sys

from kit.session import start_xvfb, stop_all


def main():
    server, name = start_xvfb()
    try:
        status = subprocess.run(sys.argv[1:], env=dict(os.environ, DISPLAY=name)).returncode
    finally:
        stop_all([server])
    sys.exit(status)


if __name__ == "__main__":
    main()
