#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on small screens under each window manager people run, in Xvfb: a
1366x768 screen, and a 1024x768 one with a panel along its bottom (a dock window with a
32 px strut). The stored rectangle (222, 136, 783x679) runs past both.

For each: the whole frame inside the work area the manager publishes (_NET_WORKAREA), the
client area never smaller than the controls' extent, and the window moved only up (its left
edge where it was stored, its frame's bottom on the work area's). Prints a table.
Usage: small_screens.py PROGRAM LAYOUT.ui [MANAGER...]"""

import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display

from kit.check import wait_for
from kit.layout import controls_extent
from kit.session import spawn_group, start_xvfb, stop_all, unmount_under
from kit.window import OUTER, find_window, frame_of, manager_running
from window_managers import MANAGERS

SCREENS = [("1366x768", 0), ("1024x768", 32)]


def work_area(env):
    """The first desktop's work area, as xprop reads it on a connection of its own."""
    done = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=env, capture_output=True, text=True, timeout=10)
    if "=" not in done.stdout:
        return None
    return [int(number) for number in done.stdout.split("=", 1)[1].split(",")[:4]]


def add_dock(conn, width, height, strut):
    """A panel as a desktop has one: a dock window along the bottom that reserves its height."""
    dock = conn.screen().root.create_window(0, height - strut, width, strut, 0, X.CopyFromParent,
                                            background_pixel=conn.screen().black_pixel)
    dock.change_property(conn.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                         [conn.intern_atom("_NET_WM_WINDOW_TYPE_DOCK")])
    dock.change_property(conn.intern_atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, 0, strut])
    dock.change_property(conn.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                         [0, 0, 0, strut, 0, 0, 0, 0, 0, 0, 0, width - 1])
    dock.map()
    conn.sync()
    return dock


def wait_until_published(env, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if work_area(env):
            return True
        time.sleep(0.2)
    return False


def settled(read, quiet=1.5, patience=15):
    """The value once it has stayed the same for `quiet` seconds."""
    deadline = time.monotonic() + patience
    last, since = read(), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = read()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return now
    raise AssertionError(f"never settled, last {last}")


def run(manager, program, extent, screen, strut):
    width, height = (int(n) for n in screen.split("x"))
    home = tempfile.TemporaryDirectory(prefix="small-")
    env = dict(os.environ, HOME=home.name, XDG_RUNTIME_DIR=home.name,
               XDG_CONFIG_HOME=os.path.join(home.name, ".config"))
    for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                     "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"):
        env.pop(variable, None)
    if manager.settings:
        manager.settings(env["XDG_CONFIG_HOME"])
    processes = []
    server, env["DISPLAY"] = start_xvfb(f"{screen}x24")
    processes.append(server)
    try:
        conn = display.Display(env["DISPLAY"])
        conn.set_error_handler(lambda *_: None)
        # Mapped before the manager starts, which takes in every window already there: one
        # mapped while it is still starting may be missed.
        if strut:
            add_dock(conn, width, height, strut)
        processes.append(spawn_group(["dbus-run-session", "--"] + manager.command, env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: manager_running(conn), 20, f"{manager.name} did not start")
        # The manager's own panels may take more (fluxbox's toolbar); the dock's strut at least.
        if strut or work_area(env) or wait_until_published(env, 5):
            area = wait_for(lambda: (lambda a: a if a and a[3] <= height - strut else None)(work_area(env)), 20,
                            f"{manager.name} published the work area {work_area(env)}, not one above the dock")
        else:
            # kwin publishes none while nothing reserves room: the screen is the work area.
            area = [0, 0, width, height]
        app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        processes.append(app)
        window = find_window(conn)
        client, frame = settled(lambda: frame_of(conn, window))
        misses = []
        inside = (frame[0] >= area[0] and frame[1] >= area[1] and frame[0] + frame[2] <= area[0] + area[2]
                  and frame[1] + frame[3] <= area[1] + area[3])
        if not inside:
            misses.append(f"frame {frame} not inside the work area {area}")
        if client[2] < extent[0] or client[3] < extent[1]:
            misses.append(f"client {client[2:]} smaller than the controls {extent}")
        if frame[0] != OUTER[0] or frame[1] + frame[3] != area[1] + area[3]:
            misses.append(f"frame {frame} not moved up alone onto the work area's bottom {area[1] + area[3]}")
        print(f"{manager.name:>10} {screen} strut {strut:>2}: work area {area}, client {client}, frame {frame}"
              f"{'' if not misses else ' MISS: ' + '; '.join(misses)}", flush=True)
        return misses
    finally:
        stop_all(processes)
        unmount_under(home.name)
        home.cleanup()


def main():
    program, layout = sys.argv[1], sys.argv[2]
    wanted = set(sys.argv[3:])
    extent = controls_extent(layout)
    misses = []
    # A manager that publishes a work area; weston's Xwayland keeps its windows' places to itself.
    for manager in MANAGERS:
        if manager.command is None or manager.xwayland or (wanted and manager.name not in wanted):
            continue
        if reason := manager.missing_mode():
            print(f"{manager.name}: left out, {reason}", flush=True)
            continue
        for screen, strut in SCREENS:
            try:
                misses += [f"{manager.name} {screen}: {miss}" for miss in run(manager, program, extent, screen, strut)]
            except AssertionError as failure:
                misses.append(f"{manager.name} {screen}: {failure}")
    for miss in misses:
        print(miss)
    if misses:
        raise SystemExit(f"{len(misses)} misses")
    print("ok: every manager, both screens: the frame inside the work area, the client whole")


if __name__ == "__main__":
    main()
