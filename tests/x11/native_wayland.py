#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the program as a native Wayland client of weston (headless) and reads, from weston's
own protocol log, what the program asked of the compositor: its window must come at the
outer size of the layout (Qt draws the frame itself there), the program must print nothing,
and it must end with status 0 when the session ends it with SIGTERM.
Usage: native_wayland.py PROGRAM"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from kit.check import wait_for
from kit.session import stop_all
from kit.window import OUTER

WESTON_SETTINGS = "[core]\nidle-time=0\n[shell]\npanel-position=none\n"


def main():
    program = sys.argv[1]
    if not shutil.which("weston"):
        raise SystemExit("weston is missing: the setup installs it")
    runtime = tempfile.mkdtemp(prefix="wayland-")
    os.chmod(runtime, 0o700)
    settings = os.path.join(runtime, "weston.ini")
    with open(settings, "w", encoding="utf-8") as ini:
        ini.write(WESTON_SETTINGS)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="wayland-test",
               QT_QPA_PLATFORM="wayland")
    for variable in ("DISPLAY", "XDG_SESSION_TYPE"):
        env.pop(variable, None)
    processes = []
    try:
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--width=1280", "--height=1024",
             "--socket=wayland-test", f"--config={settings}", "--debug",
             f"--log={os.path.join(runtime, 'weston.log')}"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(weston)
        wait_for(lambda: os.path.exists(os.path.join(runtime, "wayland-test")), 20,
                 "weston did not start")
        protocol_log = open(os.path.join(runtime, "protocol.log"), "w+", encoding="utf-8")
        processes.append(subprocess.Popen(["weston-debug", "proto"], env=env,
                                          stdout=protocol_log, stderr=subprocess.DEVNULL))
        time.sleep(0.3)  # the log's subscription stands before the program connects
        app = subprocess.Popen([program], env=env, stderr=subprocess.PIPE)
        processes.append(app)
        width, height = OUTER[2], OUTER[3]

        def requests():
            protocol_log.seek(0)
            return protocol_log.read()

        def sized_buffer():
            return re.search(rf"create_buffer\(new id wl_buffer@\d+, \d+, {width}, {height},", requests())
        wait_for(sized_buffer, 20, f"no {width}x{height} buffer came from the program")
        geometry = re.findall(r"set_window_geometry\(([^)]*)\)", requests())
        buffers = re.findall(r"create_buffer\(new id wl_buffer@\d+, \d+, (\d+), (\d+),", requests())
        print(f"window geometry asked: {geometry}; buffers: {sorted(set(buffers))}")
        if not geometry or geometry[-1] != f"0, 0, {width}, {height}":
            raise AssertionError(f"the window's geometry is {geometry}, not {width}x{height}")
        time.sleep(1.0)
        if app.poll() is not None:
            raise AssertionError(f"the program ended by itself with status {app.returncode}")
        app.send_signal(signal.SIGTERM)
        status = app.wait(timeout=10)
        errors = app.stderr.read().decode(errors="replace").strip()
        print(f"ended by SIGTERM with status {status}; printed: {errors or 'nothing'}")
        if status != 0 or errors:
            raise AssertionError("the program must end with status 0 and print nothing")
    finally:
        stop_all(processes)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    main()
