#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the built program in a real X server (Xvfb), with and without a window manager,
finds its window as a user's desktop would, checks where it stands, types into it and
closes it through the window's close request, as a close box does.

With a desktop entry as the second argument it also checks that a task bar can match the
window to the entry: its WM_CLASS is the entry's StartupWMClass and it carries an icon."""

import os
import shutil
import subprocess
import sys

from Xlib import X, XK, display
from Xlib.ext import xtest

from kit.check import wait_for
from kit.session import start_openbox, start_xvfb, stop_all
from kit.window import OUTER, close, find_window, outer_rectangle


def ancestry(conn, window):
    root = conn.screen().root
    chain = []
    while window != root:
        g = window.get_geometry()
        o = window.translate_coords(root, 0, 0)
        chain.append(f"0x{window.id:x} at {-o.x},{-o.y} {g.width}x{g.height} border {g.border_width}")
        window = window.query_tree().parent
    return "; ".join(chain)


def type_text(conn, text):
    for char in text:
        code = conn.keysym_to_keycode(XK.string_to_keysym(char))
        xtest.fake_input(conn, X.KeyPress, code)
        xtest.fake_input(conn, X.KeyRelease, code)
    conn.sync()


# The sizes the program's icon is drawn in (data/CMakeLists.txt).
ICON_SIZES = {f"{size}x{size}" for size in (16, 24, 32, 48, 64, 128)}


def identity(conn, window):
    """The window's WM_CLASS and the sizes of the icons in its _NET_WM_ICON."""
    wm_class = window.get_wm_class()
    # In one request: read in pieces, as get_full_property does, the icon can change between
    # them, while the program puts in its larger sizes after the first frame.
    icon = window.get_property(conn.intern_atom("_NET_WM_ICON"), X.AnyPropertyType, 0, 1 << 24)
    sizes, values = [], list(icon.value) if icon else []
    while len(values) >= 2:
        width, height = values[0], values[1]
        sizes.append(f"{width}x{height}")
        values = values[2 + width * height:]
    return wm_class, sizes


def startup_wm_class(desktop_entry):
    with open(desktop_entry, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith("StartupWMClass="):
                return line.strip().split("=", 1)[1]
    raise AssertionError(f"{desktop_entry} has no StartupWMClass")


def run_once(program, with_window_manager, desktop_entry=None):
    server, name = start_xvfb()
    helpers = []
    try:
        env = dict(os.environ, DISPLAY=name)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("QT_QPA_PLATFORM", None)
        conn = display.Display(name)
        if with_window_manager:
            helpers.append(start_openbox(env, conn))
        app = subprocess.Popen([program], env=env, stderr=subprocess.PIPE)
        helpers.append(app)
        window = find_window(conn)
        # The frame arrives a moment after the window is mapped.
        wait_for(lambda: outer_rectangle(conn, window) == OUTER, 10,
                 f"outer rectangle {outer_rectangle(conn, window)} is not {OUTER}: {ancestry(conn, window)}")

        # A task bar finds the icon's smaller sizes from the first moment, and every size a
        # moment later.
        first_sizes = identity(conn, window)[1]
        print(f"_NET_WM_ICON sizes when shown: {first_sizes}")
        if "48x48" not in first_sizes:
            raise AssertionError(f"the window was shown without a 48x48 icon: {first_sizes}")
        wait_for(lambda: ICON_SIZES <= set(identity(conn, window)[1]), 10,
                 f"the window's icon never came in every size: {identity(conn, window)[1]}")
        wm_class, icon_sizes = identity(conn, window)
        print(f"WM_CLASS {wm_class}, _NET_WM_ICON sizes {icon_sizes}")
        if desktop_entry and (not wm_class or wm_class[1] != startup_wm_class(desktop_entry)):
            raise AssertionError(f"WM_CLASS {wm_class} does not match {desktop_entry}")

        type_text(conn, "1a0")
        close(conn, window)
        try:
            status = app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            app.kill()
            raise AssertionError("the program did not end when its window was closed")
        errors = app.stderr.read().decode(errors="replace")
        if status != 0:
            raise AssertionError(f"exit status {status}; stderr: {errors}")
        print(f"{'with' if with_window_manager else 'without'} a window manager: "
              f"window at {OUTER}, closed with status 0")
    finally:
        stop_all([server] + helpers)
        if helpers and helpers[-1].stderr and not helpers[-1].stderr.closed:
            sys.stderr.write(helpers[-1].stderr.read().decode(errors="replace"))


def main():
    program = sys.argv[1]
    desktop_entry = sys.argv[2] if len(sys.argv) > 2 else None
    run_once(program, with_window_manager=False, desktop_entry=desktop_entry)
    if not shutil.which("openbox"):
        raise SystemExit("openbox is missing: the setup installs it")
    run_once(program, with_window_manager=True)


if __name__ == "__main__":
    main()
