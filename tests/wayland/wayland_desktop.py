# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Wayland desktop tests share: a private session (its own HOME, runtime folder, session
bus, dconf and settings portal), the program started natively on the compositor, and the checks
made on a screenshot of the whole output."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))

from kit.atspi import focused_control as focused_field_text  # noqa: E402
from kit.check import wait_for  # noqa: E402
from kit.session import spawn_group, stop_all, unmount_under  # noqa: E402
from kit.window import TITLE  # noqa: E402

INTERFACE = "org.gnome.desktop.interface"
OUTPUT = (1280, 1024)
SOCKET = "wayland-i8080"


class Session:
    """A private session for one compositor: nothing of the user's is read or written, and
    close() ends every process it started and unmounts what the portal mounted."""

    def __init__(self):
        self.processes = []
        self.folder = tempfile.TemporaryDirectory(prefix="i8080-wayland-")
        home = os.path.join(self.folder.name, "home")
        self.runtime = os.path.join(self.folder.name, "runtime")
        os.mkdir(home)
        os.mkdir(self.runtime, 0o700)
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=SOCKET,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"), GSETTINGS_BACKEND="dconf",
                        XDG_SESSION_TYPE="wayland", GDK_BACKEND="wayland")
        for variable in ("DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
                         "QT_WAYLAND_DECORATION", "QT_SCALE_FACTOR", "DBUS_SESSION_BUS_ADDRESS",
                         "AT_SPI_BUS_ADDRESS"):
            self.env.pop(variable, None)
        # The bus's own environment names the compositor's socket, so that the portal's
        # back-end, which the bus starts, connects to it.
        socket = os.path.join(self.runtime, "bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + socket
        self.processes.append(spawn_group(
            ["dbus-daemon", "--session", "--nofork", "--address=" + self.env["DBUS_SESSION_BUS_ADDRESS"]],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: os.path.exists(socket), 10, "the session bus did not start")
        os.environ.update(DBUS_SESSION_BUS_ADDRESS=self.env["DBUS_SESSION_BUS_ADDRESS"],
                          XDG_RUNTIME_DIR=self.runtime)
        self.app = None

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def started(self, command, **options):
        process = subprocess.Popen(command, env=options.pop("env", self.env), **options)
        self.processes.append(process)
        return process

    def wait_for_socket(self, what):
        wait_for(lambda: os.path.exists(os.path.join(self.runtime, SOCKET)), 30, f"{what} did not start")

    def set_scheme(self, scheme):
        subprocess.run(["gsettings", "set", INTERFACE, "color-scheme", scheme], env=self.env, check=True)

    def start_program(self, program):
        self.app = self.started([program], env=dict(self.env, QT_QPA_PLATFORM="wayland",
                                                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                                stderr=subprocess.PIPE, text=True)
        return self.app

    def close(self):
        stop_all(self.processes)
        unmount_under(self.folder.name)
        self.folder.cleanup()


def check(condition, message):
    print(("ok: " if condition else "FAILED: ") + message)
    if not condition:
        raise AssertionError(message)


def check_clean_exit(started, how):
    """The program, closed by `how`, ends with status 0 and prints nothing."""
    status = started.wait(timeout=10)
    errors = started.stderr.read().strip()
    print(f"closed by {how} with status {status}; printed: {errors or 'nothing'}")
    check(status == 0 and not errors, "the program ends with status 0 and prints nothing")


def past_the_output(frame):
    """How far a rectangle (x, y, width, height) reaches past each edge of the output, in px."""
    x, y, width, height = frame
    return {"left": max(0, -x), "top": max(0, -y),
            "right": max(0, x + width - OUTPUT[0]), "bottom": max(0, y + height - OUTPUT[1])}


class Screenshot:
    """The whole output, 32-bit pixels in memory order blue, green, red, alpha."""

    def __init__(self, width, height, stride, data):
        self.width, self.height, self.stride, self.data = width, height, stride, data

    def luminance(self, x, y):
        offset = y * self.stride + x * 4
        blue, green, red = self.data[offset:offset + 3]
        return (0.2126 * red + 0.7152 * green + 0.0722 * blue) / 255

    def light_bounds(self, light=128):
        """The rectangle round every light pixel (green at least `light`): the window on the
        compositor's darker ground, its frame included, its shadow not."""
        rows = [y for y in range(self.height)
                if max(self.data[y * self.stride + 1:y * self.stride + self.width * 4:4]) >= light]
        columns = [x for x in range(self.width)
                   if max(self.data[x * 4 + 1:self.height * self.stride:self.stride]) >= light]
        if not rows or not columns:
            return None
        return columns[0], rows[0], columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1

    def mean_luminance(self, rectangle):
        x, y, width, height = rectangle
        sample = [self.luminance(column, row)
                  for row in range(max(0, y), min(self.height, y + height), 7)
                  for column in range(max(0, x), min(self.width, x + width), 7)]
        return sum(sample) / len(sample)

    def write_png(self, path):
        import struct
        import zlib
        rows = b"".join(
            b"\0" + bytes(value for pixel in range(self.width)
                          for value in reversed(self.data[row * self.stride + pixel * 4:row * self.stride + pixel * 4 + 3]))
            for row in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        with open(path, "wb") as png:
            png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                      + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def typed_key(started, focus, press_1, after=""):
    """What the focused field holds once the key 1, pressed by `press_1`, changed `focus`
    (name, text), read over AT-SPI."""
    press_1()
    typed = wait_for(lambda: (lambda f: f if f and f[1] != focus[1] else None)(focused_field_text(started)), 10,
                     f"the key 1 did not reach {focus[0]!r}{after}")
    print(f"after the key 1, {typed[0]!r} holds {typed[1]!r}")
    return typed


def check_key_typed(started, press_1):
    """The key 1, pressed by `press_1`, types its digit into the field that has the focus."""
    focus = wait_for(lambda: focused_field_text(started), 30, "no control has the focus over AT-SPI")
    print(f"the focus is on {focus[0]!r}, which holds {focus[1]!r}")
    typed = typed_key(started, focus, press_1)
    # The first focus selects the field's text, as focus from the keyboard does: the digit replaces it.
    check(typed == (focus[0], "1"), "the key typed its digit into the focused field, over its selected text")


def check_focus_kept(started, focus, press_1):
    """After the window was zoomed (and so mapped anew where the compositor places it), the
    field that had the focus, `focus` (name, text), still has it and the key 1 types into it."""
    kept = wait_for(lambda: focused_field_text(started), 10, "no control has the focus after the zoom")
    print(f"after the zoom the focus is on {kept[0]!r}, which holds {kept[1]!r}")
    check(kept == focus, f"the focus stays on {focus[0]!r} through the zoom")
    typed = typed_key(started, focus, press_1, " after the zoom")
    check(typed == (focus[0], focus[1] + "1"), "the key typed its digit after the caret, where it was")


def said_to_a_screen_reader(app):
    """What the program's notifications hold for a screen reader, over AT-SPI (a notification
    is a child of the window's once it has been shown)."""
    import pyatspi
    from kit.atspi import program_windows
    return sorted(child.name for window in program_windows() for child in window
                  if child.getRole() == pyatspi.ROLE_NOTIFICATION)


__all__ = ["TITLE", "Session", "check", "check_clean_exit", "check_focus_kept", "check_key_typed", "past_the_output", "Screenshot", "focused_field_text", "said_to_a_screen_reader",
           "wait_for"]
