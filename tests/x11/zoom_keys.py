#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The zoom from real X keys, read back the way a screen reader sees the window: the real
program in Xvfb under openbox, every control's place and size over AT-SPI.

Ctrl+Plus twice and Ctrl+= twice take it to 200 %: every control at twice its place and size
(a label, which sizes itself to its caption, within 3 px), the window's client area twice its
size. Ctrl+0 brings back exactly what was there. With --screenshot FILE it saves the window
at 200 % as a PNG. Run it under dbus-run-session."""

import argparse
import os
import subprocess
import sys
import tempfile

from Xlib import display

from kit.atspi import accessible_window, extents, start_bus
from kit.check import check, wait_for
from kit.keys import by_keycode
from kit.picture import Frame
from kit.session import start_openbox, start_xvfb, stop_all
from kit.window import client_rectangle, find_window


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--screenshot")
    arguments = parser.parse_args()

    processes = []
    server, name = start_xvfb("2048x1600x24")
    processes.append(server)
    runtime = tempfile.TemporaryDirectory(prefix="zoom-")
    env = dict(os.environ, DISPLAY=name, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=runtime.name)
    for variable in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR"):
        env.pop(variable, None)
    os.environ.update(DISPLAY=name, XDG_RUNTIME_DIR=runtime.name)
    app = None
    try:
        conn = display.Display(name)
        processes.append(start_openbox(env, conn))
        processes.append(start_bus(env))

        app = subprocess.Popen([arguments.program], env=env, stderr=subprocess.PIPE, text=True)
        processes.append(app)
        window = wait_for(lambda: accessible_window(app), 30, "no accessible window")
        x_window = find_window(conn)

        def client_size():
            geometry = x_window.get_geometry()
            return geometry.width, geometry.height

        # The window stands within a second of showing; then the keys.
        wait_for(lambda: client_size()[0] < 800, 10, "no client size")
        subprocess.run(["sleep", "1.5"])
        before, client = extents(window), client_size()
        print(f"at 100 %: client {client[0]}x{client[1]}, {len(before)} controls")

        def keys(*names):
            subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "150",
                            *by_keycode(env["DISPLAY"], names)], env=env, check=True)

        keys("ctrl+plus", "ctrl+plus", "ctrl+equal", "ctrl+equal")
        twice = (2 * client[0], 2 * client[1])
        wait_for(lambda: client_size() == twice, 10,
                 f"the client area is {client_size()}, not twice {client} after the keys")
        print(f"ok: at 200 %: client {client_size()[0]}x{client_size()[1]}")
        zoomed = extents(window)
        said = sorted(name for role, name in zoomed if role == "notification")
        print(f"notifications for a screen reader: {said}")
        check("zoom 200 %" in said, "a screen reader is told \"zoom 200 %\"")
        wrong = []
        for key, (x, y, width, height) in before.items():
            tolerance = 3 if key[0] == "label" else 1
            got = zoomed[key]
            if (abs(got[0] - 2 * x) > 1 or abs(got[1] - 2 * y) > 1
                    or abs(got[2] - 2 * width) > tolerance or abs(got[3] - 2 * height) > tolerance):
                wrong.append(f"{key[0]} {key[1]!r}: {got}, not twice {(x, y, width, height)}")
        for line in wrong:
            print("  " + line)
        check(not wrong, f"all {len(before)} controls at twice their place and size, as AT-SPI reads them")
        if arguments.screenshot:
            Frame(x_window).save(arguments.screenshot)
            print(f"screenshot at 200 % saved to {arguments.screenshot}")

        keys("ctrl+0")
        wait_for(lambda: client_size() == client, 10, f"Ctrl+0 left the client area at {client_size()}")
        after = {key: place for key, place in extents(window).items() if key[0] != "notification"}
        for key in before:
            if after[key] != before[key]:
                print(f"  {key[0]} {key[1]!r}: {after[key]}, not {before[key]}")
        check(after == before, "Ctrl+0 brought back every control's place and size exactly")

        # The wheel with Ctrl held, over a field and over a radio button: a step a notch.
        field = before[("text", "B Register")]
        left, top = client_rectangle(conn, x_window)[:2]
        subprocess.run(["xdotool", "mousemove", "--sync", str(left + field[0] + 5), str(top + field[1] + 5),
                        "keydown", "ctrl", "click", "4", "click", "4", "keyup", "ctrl"], env=env, check=True)
        at150 = (round(client[0] * 1.5), round(client[1] * 1.5))
        wait_for(lambda: client_size() == at150, 10, f"two notches up left the client area at {client_size()}")
        print("ok: Ctrl with two notches of the wheel over a field: 150 %")
        subprocess.run(["xdotool", "keydown", "ctrl", "click", "5", "click", "5", "keyup", "ctrl"], env=env, check=True)
        wait_for(lambda: client_size() == client, 10, f"two notches down left the client area at {client_size()}")
        print("ok: two notches down: 100 %")
    finally:
        stop_all(processes)
        runtime.cleanup()
        if app is not None:
            errors = app.stderr.read()
            if errors:
                sys.stderr.write(errors)


if __name__ == "__main__":
    main()
