#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills the X server under the running program: it must end within two seconds, with a
non-zero status and one line on standard error saying why, and never hang. The server dies
at several moments after the window appears, so that some deaths meet the program while it
paints or sizes its window."""

import os
import subprocess
import sys
import tempfile
import time

from Xlib import display

from kit.session import start_xvfb
from kit.window import find_window

KILL_DELAYS = (0.0, 0.0, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.3, 1.0)


def lose_display(program, delay):
    server, name = start_xvfb()
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, DISPLAY=name, XDG_RUNTIME_DIR=runtime)
        env.pop("QT_QPA_PLATFORM", None)
        app = subprocess.Popen([program], env=env, stderr=subprocess.PIPE)
        try:
            find_window(display.Display(name), poll=0.002)
            time.sleep(delay)
            server.kill()
            server.wait()
            killed = time.monotonic()
            try:
                status = app.wait(timeout=10)
            except subprocess.TimeoutExpired:
                return "the program hangs after its display went away"
            took = time.monotonic() - killed
            lines = app.stderr.read().decode(errors="replace").splitlines()
            print(f"killed {delay * 1000:g} ms after the window appeared: "
                  f"status {status} after {took:.3f} s: {lines}")
            if took > 2.0:
                return f"the program took {took:.2f} s to end"
            if status == 0:
                return "the program ended with status 0 after losing its display"
            if len(lines) != 1:
                return f"expected one line saying why, got: {lines}"
            return None
        finally:
            if app.poll() is None:
                app.kill()
                app.wait()
            if server.poll() is None:
                server.kill()


def main():
    program = sys.argv[1]
    faults = [fault for delay in KILL_DELAYS if (fault := lose_display(program, delay))]
    if faults:
        raise AssertionError("; ".join(faults))


if __name__ == "__main__":
    main()
