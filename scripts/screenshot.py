#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the built program in Xvfb under the openbox window manager and writes a PNG of its
window, frame included: docs/screenshot.png, or docs/screenshot-2x.png with --scale 2. With
--hint, the B register's hint is open too, shown by Ctrl+F1 with the caret on bit 5, and the
picture takes in the window and the hint: docs/hint-over-b.png."""

import argparse
import os
import pathlib
import subprocess
import sys
import time

top = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(top / "tests" / "x11"))

from Xlib import display  # noqa: E402

from kit.check import wait_for  # noqa: E402
from kit.picture import Frame  # noqa: E402
from kit.session import start_openbox, start_xvfb, stop_all  # noqa: E402
from kit.window import find_window, outer_rectangle, tooltip_rectangle  # noqa: E402


def union(first, second):
    left, top = min(first[0], second[0]), min(first[1], second[1])
    right = max(first[0] + first[2], second[0] + second[2])
    bottom = max(first[1] + first[3], second[1] + second[3])
    return left, top, right - left, bottom - top


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--scale", type=int, default=1, help="QT_SCALE_FACTOR, 1 or 2")
    parser.add_argument("--program", default=str(top / "build" / "app" / "i8080-registers"))
    parser.add_argument("--output")
    parser.add_argument("--hint", action="store_true", help="the B register's hint open, by Ctrl+F1")
    args = parser.parse_args()
    default = "hint-over-b.png" if args.hint else "screenshot.png" if args.scale == 1 else f"screenshot-{args.scale}x.png"
    output = pathlib.Path(args.output or top / "docs" / default)

    server, name = start_xvfb("1280x1024x24" if args.scale == 1 else "3000x2200x24")
    env = dict(os.environ, DISPLAY=name, QT_SCALE_FACTOR=str(args.scale))
    env.pop("QT_QPA_PLATFORM", None)
    wm = app = None
    try:
        conn = display.Display(name)
        wm = start_openbox(env, conn)
        app = subprocess.Popen([args.program], env=env, stderr=subprocess.DEVNULL)
        window = find_window(conn)
        wait_for(lambda: outer_rectangle(conn, window)[2] > 0, 10, "no frame")
        time.sleep(1.0)  # let the first paint and the frame settle
        x, y, width, height = outer_rectangle(conn, window)
        if args.hint:
            # The first focus is the B register.
            # The caret onto bit 5, the bit said, then its hint, the mouse out of the way: a tip
            # that comes up under the mouse goes as the mouse leaves its control.
            subprocess.run(["xdotool", "mousemove", "0", "0", "key", "--delay", "100", "Home", "Right", "Right"],
                           env=env, check=True)
            time.sleep(0.5)
            subprocess.run(["xdotool", "key", "ctrl+F1"], env=env, check=True)
            hint = wait_for(lambda: tooltip_rectangle(conn), 10, "Ctrl+F1 showed no hint")
            time.sleep(0.5)
            x, y, width, height = union((x, y, width, height), hint)
        frame = Frame(conn.screen().root, (x, y, width, height))
        output.parent.mkdir(parents=True, exist_ok=True)
        frame.save(output)
        print(f"{output}: {frame.width}x{frame.height}")
    finally:
        stop_all([process for process in (server, wm, app) if process is not None])


if __name__ == "__main__":
    main()
