#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the built program in Xvfb under the openbox window manager and writes a PNG of its
window, frame included: docs/screenshot.png, or docs/screenshot-2x.png with --scale 2."""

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
from kit.window import find_window, outer_rectangle  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--scale", type=int, default=1, help="QT_SCALE_FACTOR, 1 or 2")
    parser.add_argument("--program", default=str(top / "build" / "app" / "i8080-registers"))
    parser.add_argument("--output")
    args = parser.parse_args()
    output = pathlib.Path(args.output or top / "docs" / ("screenshot.png" if args.scale == 1
                                                           else f"screenshot-{args.scale}x.png"))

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
        frame = Frame(conn.screen().root, outer_rectangle(conn, window))
        output.parent.mkdir(parents=True, exist_ok=True)
        frame.save(output)
        print(f"{output}: {frame.width}x{frame.height}")
    finally:
        stop_all([process for process in (server, wm, app) if process is not None])


if __name__ == "__main__":
    main()
