#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the built program in Xvfb under the openbox window manager and writes a PNG of its
window, frame included: docs/screenshot.png, or docs/screenshot-2x.png with --scale 2."""

import argparse
import os
import pathlib
import struct
import subprocess
import sys
import time
import zlib

top = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(top / "tests" / "x11"))

from Xlib import X, display  # noqa: E402

from kit.check import wait_for  # noqa: E402
from kit.session import start_openbox, start_xvfb  # noqa: E402
from kit.window import find_window, outer_rectangle  # noqa: E402


def write_png(path, width, height, rgb_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rgb_rows)
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9))
           + chunk(b"IEND", b""))
    path.write_bytes(png)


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
        x, y, width, height = outer_rectangle(conn, window)
        image = conn.screen().root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        stride = len(data) // height
        rows = []
        for row in range(height):
            line = data[row * stride:row * stride + width * 4]
            rows.append(bytes(b for i in range(0, len(line), 4) for b in (line[i + 2], line[i + 1], line[i])))
        output.parent.mkdir(parents=True, exist_ok=True)
        write_png(output, width, height, rows)
        print(f"{output}: {width}x{height}")
    finally:
        for process in (app, wm):
            if process is not None:
                process.terminate()
                process.wait()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
