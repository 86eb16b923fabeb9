#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under GNOME Shell on Wayland, headless, in a private session
(gnome_session.py), started as GNOME's launcher starts it: no platform or decoration named.

Before Qt 6.8 it must come through Xwayland, with the frame mutter draws, at its stored place;
from Qt 6.8 on natively, with Qt's Adwaita title bar: Qt loaded that decoration plugin and no
other, and the screen shows its bar (38 px, white, the close button on a grey disc at its
right), dark once the desktop is. Then: it has the focus, and what the
keys type reaches its first field (read back over AT-SPI); each zoom step, up to the last,
is printed with how far the window reaches past the output and past the work area under the
top bar (through Xwayland it must reach past neither); the focus stays in the field and a key
typed after the zoom lands after its caret; Ctrl+0 gives back the first size; it
turns dark when the desktop does, through the settings portal; Alt+F4 closes it with status 0,
it printed nothing, and nothing of the session is left running or mounted.
Usage: gnome_wayland.py PROGRAM QT_VERSION [--screenshot FILE] [--platform NAME]
(--platform sets QT_QPA_PLATFORM, as a user may: the measurement of Qt's own decoration).
The screenshots it takes are kept in gnome_wayland-screenshots/ where it runs."""

import argparse
import os
import shutil
import subprocess
import time

from gnome_session import SCREEN, GnomeShell
from kit.check import check, wait_for
from kit.window import OUTER, TITLE

# 125, 150, 175, 200, 250 and 300 %
ZOOM_STEPS = 6
# The panel's light background, which nothing else on GNOME's desktop has.
PANEL_BACKGROUND = (0xef, 0xef, 0xef)
WAYLAND, X11 = 0, 1
# Qt's Adwaita title bar (qtwayland's adwaita decoration plugin) on the active window: its
# height, white in light and the disc under its buttons; in the dark it is near black
# (0x303030 measured under Qt 6.8.2; later qtwayland sources have 0x2e2e32), darker than this luminance.
ADWAITA_PLUGIN = "libadwaita.so"
# Adwaita's bar as the screen shows it, from the window's top edge to the panel: 38 px under
# Qt 6.8.2, 40 under 6.11.2 (its top row the outline, a light grey, then 39 rows of white).
ADWAITA_BAR_HEIGHTS = range(38, 41)
ADWAITA_LIGHT_BAR = (0xff, 0xff, 0xff)
ADWAITA_DARK_BAR_LUMINANCE = 0.05
ADWAITA_BUTTON = (0xeb, 0xeb, 0xeb)
# Where the close button's disc (24 px across) stands: in the bar's last 48 px at the right.
CLOSE_BUTTON_REACH = 48


class Screenshot:
    def __init__(self, path):
        import gi
        gi.require_version("GdkPixbuf", "2.0")
        from gi.repository import GdkPixbuf
        pixbuf = GdkPixbuf.Pixbuf.new_from_file(path)
        self.width, self.height = pixbuf.get_width(), pixbuf.get_height()
        self.channels, self.stride = pixbuf.get_n_channels(), pixbuf.get_rowstride()
        self.data = pixbuf.get_pixels()

    def pixel(self, x, y):
        offset = y * self.stride + x * self.channels
        return tuple(self.data[offset:offset + 3])

    def bounds_of(self, rgb, top):
        """The smallest rectangle holding every pixel of the colour from the row given down, or None."""
        pattern = bytes(rgb)
        rows = []
        for y in range(top, self.height):
            row = self.data[y * self.stride:y * self.stride + self.width * self.channels]
            first, last = row.find(pattern), row.rfind(pattern)
            while first >= 0 and first % self.channels:
                first = row.find(pattern, first + 1)
            while last >= 0 and last % self.channels:
                last = row.rfind(pattern, 0, last + len(pattern) - 1)
            if first >= 0 and last >= 0:
                rows.append((y, first // self.channels, last // self.channels))
        if not rows:
            return None
        left, right = min(row[1] for row in rows), max(row[2] for row in rows)
        return left, rows[0][0], right - left + 1, rows[-1][0] - rows[0][0] + 1

    def mean_luminance(self, rectangle):
        from kit.picture import luminance
        x, y, width, height = rectangle
        sample = [self.pixel(column, row) for row in range(max(y, 0), min(y + height, self.height), 5)
                  for column in range(max(x, 0), min(x + width, self.width), 5)]
        return sum(luminance(rgb) for rgb in sample) / len(sample)


def decoration_plugins(pid):
    """The file names of the decoration plugins Qt loaded into the process: it reads every
    plugin's metadata from the file and loads only the one it draws with."""
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        return sorted({os.path.basename(line.split()[-1]) for line in maps if "/wayland-decoration-client/" in line})


class TitleBar:
    """The title bar Qt draws over the panel, as the screen shows it: from the window's top edge
    down to the panel's first row, at a column clear of the rounded corner, the title and the
    buttons; the panel being the box of its background colour."""

    def __init__(self, shot, box):
        self.column = box[0] + 20
        bottom = box[1] + box[3] - 1
        while bottom > box[1] and shot.pixel(self.column, bottom) != PANEL_BACKGROUND:
            bottom -= 1
        panel_top = bottom
        while panel_top > 0 and shot.pixel(self.column, panel_top - 1) == PANEL_BACKGROUND:
            panel_top -= 1
        from kit.picture import luminance
        top = panel_top
        while top > 0 and luminance(shot.pixel(self.column, top - 1)) > 0.5:
            top -= 1
        self.rectangle = (box[0], top, box[2], panel_top - top)

    def colour(self, shot):
        x, y, width, height = self.rectangle
        return shot.pixel(self.column, y + height // 2)

    def button_pixels(self, shot):
        """How many pixels of the bar's right end have the colour of Adwaita's button disc."""
        x, y, width, height = self.rectangle
        return sum(shot.pixel(column, row) == ADWAITA_BUTTON for row in range(y, y + height)
                   for column in range(x + width - CLOSE_BUTTON_REACH, x + width))


def dark_bar(bar, shot):
    from kit.picture import luminance
    return luminance(bar.colour(shot)) < ADWAITA_DARK_BAR_LUMINANCE


def shell_size(session):
    window = program_window(session) or {}
    return window.get("width"), window.get("height")


def program_window(session):
    for window in session.windows().values():
        if window.get("title") == TITLE:
            return window
    return None


class X11Window:
    """The program's window on mutter's Xwayland, as an X11 desktop sees it."""

    def __init__(self, env):
        from Xlib import display
        from kit.window import find_window
        self.conn = display.Display(env["DISPLAY"])
        self.window = find_window(self.conn)

    def _cardinals(self, owner, name):
        from Xlib import X
        prop = owner.get_full_property(self.conn.intern_atom(name), X.AnyPropertyType)
        return list(prop.value) if prop else None

    def frame(self):
        """The window with mutter's visible frame, by the extents mutter sets: left, right, top, bottom."""
        left, right, top, bottom = self._cardinals(self.window, "_NET_FRAME_EXTENTS") or (0, 0, 0, 0)
        geometry = self.window.get_geometry()
        origin = self.window.translate_coords(self.conn.screen().root, 0, 0)
        return (-origin.x - left, -origin.y - top, geometry.width + left + right, geometry.height + top + bottom)

    def extents(self):
        return self._cardinals(self.window, "_NET_FRAME_EXTENTS")

    def work_area(self):
        return tuple(self._cardinals(self.conn.screen().root, "_NET_WORKAREA")[:4])


def reach_past(rectangle, area):
    """How far the rectangle reaches past each edge of the area: left, top, right, bottom."""
    x, y, width, height = rectangle
    ax, ay, aw, ah = area
    return (max(ax - x, 0), max(ay - y, 0), max(x + width - ax - aw, 0), max(y + height - ay - ah, 0))


def settled(measure, quiet=0.6, longest=8.0):
    """The measure's value once it has held still for the quiet spell."""
    value, since, deadline = measure(), time.monotonic(), time.monotonic() + longest
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = measure()
        if now != value:
            value, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            break
    return value


def focused_text(app):
    """The text of the control with the focus, over AT-SPI, and its name."""
    from kit.atspi import focused_control
    return wait_for(lambda: focused_control(app), 20, "no control of the window has the focus over AT-SPI")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("qt_version")
    parser.add_argument("--screenshot")
    parser.add_argument("--platform")
    arguments = parser.parse_args()
    qt = tuple(int(part) for part in arguments.qt_version.split(".")[:2])
    expected_type = WAYLAND if arguments.platform == "wayland" or qt >= (6, 8) else X11
    # Qt 6.8's Wayland plugin draws Adwaita's title bar under GNOME by itself.
    adwaita = qt >= (6, 8)

    started = time.monotonic()
    session = GnomeShell(arguments.program)
    app = None
    # What the test saw, kept in the folder it runs in until the next run.
    shots = os.path.abspath("gnome_wayland-screenshots")
    shutil.rmtree(shots, ignore_errors=True)
    os.mkdir(shots)
    failures = []
    try:
        print(f"GNOME Shell up in {time.monotonic() - started:.1f} s, "
              f"Xwayland on {session.env.get('DISPLAY', 'no display: none was started')}")
        session.leave_overview()
        session.set_scheme("default")
        env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if arguments.platform:
            env["QT_QPA_PLATFORM"] = arguments.platform
        # pyatspi and Xlib connect where the environment says.
        os.environ.update({name: env[name] for name in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "DISPLAY",
                                                         "XAUTHORITY") if name in env})
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        app = subprocess.Popen([arguments.program], env=env, stderr=subprocess.PIPE)
        shown = wait_for(lambda: program_window(session), 20, "the program's window did not appear")
        kind = "X11, through Xwayland" if shown["client-type"] == X11 else "Wayland, natively"
        print(f"the window: {kind}; frame {shown['width']}x{shown['height']}, focus {shown['has-focus']}")
        check(shown["client-type"] == expected_type,
              f"under Qt {arguments.qt_version} the window must be {'X11' if expected_type else 'Wayland'}")
        x11 = X11Window(session.env) if shown["client-type"] == X11 else None
        if x11:
            frame = settled(x11.frame)
            print(f"mutter's frame: extents {x11.extents()} (left, right, top, bottom); window with frame {frame}; "
                  f"work area {x11.work_area()}")
            check(x11.extents() and x11.extents()[2] > 0, "mutter draws a title bar")
            check(frame == OUTER, f"the window with its frame stands at its stored place {OUTER}")
        else:
            plugins = decoration_plugins(app.pid)
            print(f"decoration: drawn by Qt inside the window; the decoration plugins loaded: {plugins}")
            if adwaita:
                check(plugins == [ADWAITA_PLUGIN], f"Qt draws its Adwaita title bar ({ADWAITA_PLUGIN}) and no other")
        check(wait_for(lambda: (program_window(session) or {}).get("has-focus"), 10, "the window never had the focus"),
              "the window has the focus")
        opened = settled(lambda: shell_size(session))

        first = session.screenshot(os.path.join(shots, "first.png"))
        print(f"screenshot: {first}; the window {opened[0]}x{opened[1]} as the shell has it")
        if not x11 and adwaita:
            shot = Screenshot(first)
            bar = TitleBar(shot, shot.bounds_of(PANEL_BACKGROUND, 32))
            print(f"Qt's title bar: {bar.rectangle[3]} px high at {bar.rectangle[:2]}, {bar.colour(shot)}; "
                  f"{bar.button_pixels(shot)} pixels of Adwaita's button disc at its right end")
            check(bar.rectangle[3] in ADWAITA_BAR_HEIGHTS and bar.colour(shot) == ADWAITA_LIGHT_BAR,
                  f"Adwaita's white title bar, {ADWAITA_BAR_HEIGHTS[0]} to {ADWAITA_BAR_HEIGHTS[-1]} px high, "
                  "is over the panel")
            check(bar.button_pixels(shot) >= 200, "the close button stands on Adwaita's grey disc at the bar's right")
        if arguments.screenshot:
            shutil.copy(first, arguments.screenshot)
            print(f"the desktop with the window saved to {arguments.screenshot}")

        session.start_remote_desktop()
        name, before = focused_text(app)
        session.type("101")
        time.sleep(0.3)
        name, after = wait_for(lambda: (lambda read: read if read[1] == "101" else None)(focused_text(app)), 5,
                               f"typed 101 into the focused {name!r} ({before!r}), read back {focused_text(app)}")
        print(f"typed 101 into {name}: it reads {after!r}")

        work_area = x11.work_area() if x11 else (0, 32, SCREEN[0], SCREEN[1] - 32)
        output = (0, 0) + SCREEN
        for presses in range(1, ZOOM_STEPS + 1):
            session.key("Control_L", "equal")
            time.sleep(0.3)
            said = f"Ctrl+= pressed {presses} time{'s' if presses > 1 else ''}"
            if x11:
                rectangle = settled(x11.frame)
                past_output, past_work_area = reach_past(rectangle, output), reach_past(rectangle, work_area)
                print(f"{said}: window with frame {rectangle}; past the output (left, top, right, bottom) "
                      f"{past_output}, past the work area {past_work_area}")
                if any(past_output) or any(past_work_area):
                    failures.append(f"after {said} the window reaches past the output by {past_output} "
                                    f"and past the work area by {past_work_area}")
            else:
                size = settled(lambda: shell_size(session))
                # A Wayland client's place is the shell's, and only the screen shows it.
                shot = Screenshot(session.screenshot(os.path.join(shots, f"zoom-{presses}.png")))
                seen = shot.bounds_of(PANEL_BACKGROUND, work_area[1])
                touching = [edge for edge, at in (("left", seen[0] == 0), ("top", seen[1] <= work_area[1]),
                                                  ("right", seen[0] + seen[2] == SCREEN[0]),
                                                  ("bottom", seen[1] + seen[3] == SCREEN[1])) if at]
                print(f"{said}: frame {size[0]}x{size[1]} by the shell; the panel's background seen at {seen}, "
                      f"touching the output's edges: {', '.join(touching) or 'none'}")
            if presses == 1:
                grown = rectangle[2:] if x11 else size
                check(grown[0] > OUTER[2] and grown[1] > OUTER[3], f"the first step grows the window: {grown}")
        zoomed = session.screenshot(os.path.join(shots, "zoomed.png"))
        print(f"screenshot at the last step: {zoomed}")
        kept = focused_text(app)
        print(f"after the zoom the focus is on {kept[0]!r}, which holds {kept[1]!r}")
        check(kept == (name, "101"), f"the focus stays on {name!r} through the zoom")
        session.type("1")
        typed = wait_for(lambda: (lambda read: read if read[1] != "101" else None)(focused_text(app)), 5,
                         f"the key 1 did not reach {name!r} after the zoom")
        print(f"after the zoom, typed 1 into {typed[0]}: it reads {typed[1]!r}")
        check(typed == (name, "1011"), "the key typed its digit after the caret, where it was")
        session.key("Control_L", "0")
        time.sleep(0.3)
        back = settled(lambda: shell_size(session))
        restored = Screenshot(session.screenshot(os.path.join(shots, "restored.png")))
        box = settled(x11.frame) if x11 else restored.bounds_of(PANEL_BACKGROUND, work_area[1])
        print(f"Ctrl+0: frame {back[0]}x{back[1]} by the shell, the window at {box}")
        if x11:
            check(back == OUTER[2:], f"Ctrl+0 gives back the stored size {OUTER[2]}x{OUTER[3]}")
        else:
            check(back == opened, f"Ctrl+0 gives back the size it opened at, {opened[0]}x{opened[1]}")

        light = restored.mean_luminance(box)
        session.set_scheme("prefer-dark")
        changed = time.monotonic()
        dark_path = os.path.join(shots, "dark.png")
        wait_for(lambda: Screenshot(session.screenshot(dark_path)).mean_luminance(box) < 0.2, 10,
                 "the window did not turn dark with the desktop")
        print(f"dark {time.monotonic() - changed:.1f} s after the desktop turned dark, screenshots included "
              f"(mean luminance {light:.2f} → {Screenshot(dark_path).mean_luminance(box):.2f}); "
              f"screenshot: {dark_path}")
        if not x11 and adwaita:
            # Where Ctrl+0 left the window, which a step placed afresh.
            bar = TitleBar(restored, box)
            check(wait_for(lambda: dark_bar(bar, Screenshot(session.screenshot(dark_path))), 5,
                           "Qt's title bar did not turn dark with the desktop"),
                  f"the title bar turned dark with the desktop: {bar.colour(Screenshot(dark_path))}")
        session.key("Alt_L", "F4")
        status = app.wait(timeout=10)
        errors = app.stderr.read().decode(errors="replace").strip()
        print(f"closed by Alt+F4 with status {status}; printed: {errors or 'nothing'}")
        check(status == 0 and not errors, "the program ends with status 0 and prints nothing")
    finally:
        if app and app.poll() is None:
            app.kill()
            app.wait()
        left, mounts = session.close()
        print(f"after the session: {len(left)} of its processes left {left}; unmounted {mounts or 'nothing'}")
    check(not left, "nothing of the session is left running")
    print(f"the whole test: {time.monotonic() - started:.1f} s")
    check(not failures, "; ".join(failures) or "no zoom step reaches past the output or the work area")


if __name__ == "__main__":
    main()
