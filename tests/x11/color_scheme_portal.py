#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's colour scheme through the real freedesktop settings portal: xdg-desktop-portal
with its GTK back-end in a private session bus, the scheme set with gsettings on dconf, as
GNOME's settings set it. The real program in Xvfb under openbox.

Checks that the window is dark from its first frame with prefer-dark, that every field and
caption on the screenshot is readable (WCAG 2.1 AA, 4.5:1), and that it turns light within a
second of the change to prefer-light, without a restart; then the same contrast check; and
that, ended by SIGTERM, it printed nothing. The program is installed in the session as a user
has it: its desktop entry in the session's data folder, where the portal finds it when the
program registers. With --screenshot FILE it saves the dark window as a PNG."""

import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

from kit.command_line import parse_arguments
from kit.check import check, wait_for
from kit.layout import controls
from kit.picture import Frame
from kit.session import install_desktop_entry, start_openbox, start_session_bus, start_xvfb, stop_all, unmount_under
from kit.window import OUTER, find_window, outer_rectangle

INTERFACE = "org.gnome.desktop.interface"


def text_rectangles(layout):
    """Where each control draws its text, and the least contrast it needs: a field inside its
    border, a caption past its indicator, a group's title along its top, 4.5:1; a check box
    without a caption is its indicator alone, 3:1 (WCAG's least for a control's parts)."""
    rectangles = {}
    for name, kind, x, y, width, height, *_ in controls(layout):
        if kind == "TEdit":
            rectangles[name] = ((x + 2, y + 2, width - 4, height - 4), 4.5)
        elif kind in ("TRadioButton", "TCheckBox") and width > 18:
            rectangles[name] = ((x + 18, y, width - 18, height), 4.5)
        elif kind == "TCheckBox":
            rectangles[name] = ((x, y, width, height), 3.0)
        elif kind == "TRadioGroup":
            rectangles[name] = ((x + 4, y, width - 8, 12), 4.5)
        else:
            rectangles[name] = ((x, y, width, height), 4.5)
    return rectangles


class Desktop:
    """A private desktop session: its own HOME and runtime folder, so that dconf, the portal
    and the bus are ours alone, and none of the user's settings are read or written; the
    program given is installed there."""

    def __init__(self, program):
        self.processes = []
        self.folder = tempfile.TemporaryDirectory(prefix="i8080-portal-")
        home = os.path.join(self.folder.name, "home")
        runtime = os.path.join(self.folder.name, "runtime")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        server, name = start_xvfb()
        self.processes.append(server)
        self.env = dict(os.environ, DISPLAY=name, HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CURRENT_DESKTOP="GNOME",
                        GSETTINGS_BACKEND="dconf")
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
                         "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(variable, None)
        install_desktop_entry(self.env["XDG_DATA_HOME"], program)
        # At the runtime folder's standard place and in the environment before the bus starts,
        # so that the services it starts (dconf in the portal's back-end) find it too.
        socket = os.path.join(runtime, "bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + socket
        self.processes.append(start_session_bus(self.env, socket, "--session",
                                                "--address=" + self.env["DBUS_SESSION_BUS_ADDRESS"]))
        self.conn = display.Display(name)
        self.processes.append(start_openbox(self.env, self.conn))

    def set_scheme(self, scheme):
        subprocess.run(["gsettings", "set", INTERFACE, "color-scheme", scheme], env=self.env, check=True)

    def portal_reads(self):
        done = subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.freedesktop.portal.Desktop",
             "--object-path", "/org/freedesktop/portal/desktop",
             "--method", "org.freedesktop.portal.Settings.Read", "org.freedesktop.appearance", "color-scheme"],
            env=self.env, capture_output=True, text=True, timeout=30)
        return done.stdout.strip() or done.stderr.strip()

    def close(self):
        stop_all(self.processes)
        unmount_under(self.folder.name)
        self.folder.cleanup()


def check_contrast(frame, rectangles, scheme):
    unreadable = []
    for name, (rectangle, least) in sorted(rectangles.items()):
        ratio, background, text = frame.text_contrast(rectangle)
        print(f"  {scheme} {name}: #{'%02x%02x%02x' % text} on #{'%02x%02x%02x' % background}: {ratio:.2f}:1")
        if ratio < least:
            unreadable.append(f"{name} {ratio:.2f}:1")
    check(not unreadable, f"every text readable in {scheme} ({', '.join(unreadable) or 'all at least as asked'})")


def main():
    arguments = parse_arguments("program", "layout")

    desktop = Desktop(arguments.program)
    try:
        desktop.set_scheme("prefer-dark")
        # Started by the bus on the first question, as a desktop's session would have it running.
        answer = desktop.portal_reads()
        print(f"the portal reads color-scheme as {answer}")
        check("uint32 1" in answer, "the portal answers 1, prefer-dark")

        app = subprocess.Popen([arguments.program], env=desktop.env, stderr=subprocess.PIPE)
        desktop.processes.append(app)
        window = find_window(desktop.conn)
        # Every frame from the first one the server has, while the window takes its place.
        frames = []
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline or outer_rectangle(desktop.conn, window) != OUTER:
            try:
                if window.get_attributes().map_state == X.IsViewable:
                    frames.append(Frame(window).mean_luminance())
            except Exception:  # not yet viewable between the two calls
                pass
            if time.monotonic() > deadline + 10:
                raise AssertionError("the window never took its place")
        print(f"{len(frames)} frames while it appeared, mean luminance from {min(frames):.3f} to {max(frames):.3f}")
        check(frames and max(frames) < 0.2, "dark from the first frame on, never a light one")

        rectangles = text_rectangles(arguments.layout)
        dark = Frame(window)
        check(dark.mean_luminance() < 0.1, f"the panel is dark (mean luminance {dark.mean_luminance():.3f})")
        check_contrast(dark, rectangles, "dark")
        if arguments.screenshot:
            dark.save(arguments.screenshot)
            print(f"dark screenshot saved to {arguments.screenshot}")

        changed = time.monotonic()
        desktop.set_scheme("prefer-light")
        light = wait_for(lambda: (lambda frame: frame if frame.mean_luminance() > 0.5 else None)(Frame(window)),
                         5, "the panel did not turn light")
        took = time.monotonic() - changed
        print(f"light {took * 1000:.0f} ms after gsettings changed the scheme "
              f"(mean luminance {light.mean_luminance():.3f})")
        check(took <= 1.0, "light within a second, without a restart")
        check(app.poll() is None, "the same program, still running")
        check_contrast(light, rectangles, "light")
        app.terminate()
        status = app.wait(timeout=10)
        errors = app.stderr.read().decode(errors="replace").strip()
        app.stderr.close()
        print(f"ended by SIGTERM with status {status}; printed: {errors or 'nothing'}")
        check(status == 0 and not errors, "the program ends with status 0 and prints nothing")
    finally:
        desktop.close()
        if "app" in locals() and not app.stderr.closed:
            sys.stderr.write(app.stderr.read().decode(errors="replace"))


if __name__ == "__main__":
    main()
