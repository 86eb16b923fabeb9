# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop test's command line: what CMake passes it, then where to save a screenshot."""

import argparse


def parse_arguments(*names):
    """The positional arguments `names` in turn, then an optional --screenshot path."""
    parser = argparse.ArgumentParser()
    for name in names:
        parser.add_argument(name)
    parser.add_argument("--screenshot")
    return parser.parse_args()
