#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program inside and outside a D-Bus session, with dbus-launch installed (it is on most
desktops, and libdbus uses it to start a bus of its own where it finds none).

- Outside a session (no address in the environment, no bus socket in the runtime folder, as in
  a bare X session or an ssh -X login): the program starts no process at all (no bus, no
  portal), mounts nothing, and its first frame is light.
- Inside a session, named by the environment or found at the runtime folder's standard place:
  it asks the settings portal for the colour scheme, as dbus-monitor on that bus sees. The bus
  here activates nothing, so the question goes unanswered and no portal starts.

Every process the program starts carries a mark in its environment; the test looks for them."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import uuid

from Xlib import display

from kit.check import wait_for
from kit.picture import Frame
from kit.session import mounts_under, start_session_bus, start_xvfb, stop_all, unmount_under
from kit.window import find_window

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def started_by_program(run, mark):
    """The processes that carry the mark, without the program; the program itself must be
    among them, or the scan sees nothing."""
    marked = marked_processes(mark)
    if run.program.pid not in [pid for pid, _ in marked]:
        raise AssertionError(f"the scan does not find the program itself among {marked}")
    return [(pid, args) for pid, args in marked if pid != run.program.pid]


def marked_processes(mark):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if mark.encode() in environ.read().split(b"\0"):
                    with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                        found.append((int(entry), cmdline.read().replace(b"\0", b" ").decode().strip()))
        except OSError:
            continue
    return found


class Run:
    """The program in an X server of its own with a runtime folder of its own."""

    def __init__(self, folder):
        self.processes = []
        self.runtime = os.path.join(folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        server, self.name = start_xvfb()
        self.processes.append(server)
        self.env = dict(os.environ, DISPLAY=self.name, XDG_RUNTIME_DIR=self.runtime, HOME=folder)
        for variable in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                         "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"):
            self.env.pop(variable, None)

    def start_bus(self, socket, name_it):
        """A session bus that activates no service, watched by dbus-monitor."""
        config = os.path.join(os.path.dirname(self.runtime), "bus.conf")
        with open(config, "w") as out:
            out.write(BUS_CONFIG.format(socket=socket))
        self.processes.append(start_session_bus(self.env, socket, "--config-file=" + config))
        address = "unix:path=" + socket
        if name_it:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.monitor = subprocess.Popen(
            ["dbus-monitor", "--address", address, "type='method_call',interface='org.freedesktop.portal.Settings'"],
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes.append(self.monitor)
        time.sleep(0.5)  # dbus-monitor is watching once it has said hello; no line tells when

    def start_program(self, program, mark):
        name, value = mark.split("=", 1)
        self.program = subprocess.Popen([program], env=dict(self.env, **{name: value}),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.processes.append(self.program)
        return find_window(display.Display(self.name))

    def stop(self, mark):
        stop_all(self.processes)
        for pid, _ in marked_processes(mark):
            os.kill(pid, 9)
        unmount_under(os.path.dirname(self.runtime))


def outside_a_session(program, folder):
    run = Run(folder)
    mark = "I8080_SESSION_PROBE=" + uuid.uuid4().hex
    try:
        window = run.start_program(program, mark)
        try:
            brightness = wait_for(lambda: (lambda value: value if value > 0.5 else None)(
                Frame(window).mean_luminance()), 3, "dark")
        except AssertionError:
            brightness = Frame(window).mean_luminance()
        time.sleep(1.5)  # what an autolaunched bus starts takes a moment to show
        others = started_by_program(run, mark)
        mounted = mounts_under(folder)
        print(f"outside a session: first frame mean luminance {brightness:.2f}; processes the program "
              f"started: {others or 'none'}; mounts in its folder: {mounted or 'none'}; "
              f"runtime folder holds {sorted(os.listdir(run.runtime)) or 'nothing'}")
        faults = []
        if others:
            faults.append(f"the program started {others}")
        if mounted:
            faults.append(f"something mounted {mounted}")
        if brightness < 0.5:
            faults.append(f"the first frame is not light (mean luminance {brightness:.2f})")
        return faults
    finally:
        run.stop(mark)


def inside_a_session(program, folder, name_it):
    run = Run(folder)
    mark = "I8080_SESSION_PROBE=" + uuid.uuid4().hex
    how = "named by DBUS_SESSION_BUS_ADDRESS" if name_it else "at $XDG_RUNTIME_DIR/bus"
    try:
        run.start_bus(os.path.join(run.runtime, "bus"), name_it)
        run.start_program(program, mark)
        questions = []
        deadline = time.monotonic() + 5
        os.set_blocking(run.monitor.stdout.fileno(), False)
        while time.monotonic() < deadline and not any("member=Read" in line for line in questions):
            line = run.monitor.stdout.readline()
            if line:
                questions.append(line.strip())
            else:
                time.sleep(0.05)
        asked = [line for line in questions if "member=Read" in line]
        others = started_by_program(run, mark)
        print(f"inside a session {how}: the portal was asked: {asked or 'no'}; "
              f"processes the program started: {others or 'none'}")
        faults = []
        if not asked:
            faults.append(f"inside a session {how}, the program did not ask the portal")
        if others:
            faults.append(f"inside a session {how}, the program started {others}")
        return faults
    finally:
        run.stop(mark)


def main():
    program = sys.argv[1]
    launcher = shutil.which("dbus-launch")
    if not launcher:
        raise SystemExit("dbus-launch is not installed (package dbus-x11): nothing would autolaunch a bus")
    print(f"dbus-launch installed at {launcher}")
    faults = []
    for case in (lambda folder: outside_a_session(program, folder),
                 lambda folder: inside_a_session(program, folder, name_it=True),
                 lambda folder: inside_a_session(program, folder, name_it=False)):
        with tempfile.TemporaryDirectory(prefix="i8080-bus-") as folder:
            faults += case(folder)
    if faults:
        raise AssertionError("; ".join(faults))


if __name__ == "__main__":
    main()
