# SPDX-License-Identifier: GPL-3.0-or-later
"""A private GNOME Shell session on Wayland, headless: its own HOME, runtime folder, system and
session buses, so that nothing of the machine's or the user's session is read or written.

What it takes to run headless: GNOME Shell asks the system bus for its login manager and dies
without one, so a bus of its own with a policy that allows everything stands in; libpulse
would start a sound server of its own and the shell waits on it, so autospawn is off; the
shell starts in the overview. Keys go in through mutter's remote desktop API, which loses the
first key of a session. The program under test is there as a user has it installed: its desktop
entry in the session's data folder from the start, where the desktop portal finds it when the
program registers."""

import glob
import os
import re
import shutil
import subprocess
import tempfile
import time

from kit.check import wait_for
from kit.session import install_desktop_entry, spawn_group, stop_all, unmount_under

SYSTEM_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
"""
WAYLAND_DISPLAY = "wayland-gnome"
SCREEN = (1280, 1024)
# GNOME Shell answers its window list and takes screenshots only for the portals' back-ends,
# by their bus names.
PORTAL_BACKEND_NAME = "org.freedesktop.impl.portal.desktop.gnome"


class GnomeShell:
    def __init__(self, program):
        for tool in ("gnome-shell", "Xwayland"):
            if not shutil.which(tool):
                raise SystemExit(f"{tool} is missing: the setup installs it")
        self.processes = []
        self.log = self.bus = self.remote = None
        self.folder = tempfile.TemporaryDirectory(prefix="i8080-gnome-")
        try:
            self._start(program)
        except BaseException:
            # A session that never came up ends whatever of it had started, as one that did.
            self.close()
            raise

    def _start(self, program):
        from gi.repository import Gio
        root = self.folder.name
        home = os.path.join(root, "home")
        self.runtime = os.path.join(root, "runtime")
        os.mkdir(home)
        os.mkdir(self.runtime, 0o700)
        system_socket = os.path.join(root, "system_bus_socket")
        system_config = os.path.join(root, "system-bus.conf")
        with open(system_config, "w", encoding="utf-8") as config:
            config.write(SYSTEM_BUS_CONFIG.format(socket=system_socket))
        pulse = os.path.join(root, "pulse-client.conf")
        with open(pulse, "w", encoding="utf-8") as config:
            config.write("autospawn = no\n")
        session_socket = os.path.join(self.runtime, "bus")
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=self.runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_TYPE="wayland", XDG_SESSION_DESKTOP="gnome",
                        GSETTINGS_BACKEND="dconf", PULSE_CLIENTCONFIG=pulse, NO_AT_BRIDGE="1",
                        DBUS_SYSTEM_BUS_ADDRESS="unix:path=" + system_socket,
                        DBUS_SESSION_BUS_ADDRESS="unix:path=" + session_socket)
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "QT_WAYLAND_DECORATION",
                         "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(variable, None)
        install_desktop_entry(self.env["XDG_DATA_HOME"], program)
        self.processes.append(spawn_group(["dbus-daemon", "--nofork", "--config-file=" + system_config],
                                          env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # The shell starts the portal while it comes up, before it could tell the bus where its
        # display is, and the portal's GTK back-end needs one: the bus knows it from the start.
        self.processes.append(spawn_group(["dbus-daemon", "--session", "--nofork",
                                           "--address=" + self.env["DBUS_SESSION_BUS_ADDRESS"]],
                                          env=dict(self.env, WAYLAND_DISPLAY=WAYLAND_DISPLAY),
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: os.path.exists(system_socket) and os.path.exists(session_socket), 10,
                 "the buses did not start")
        # Root's sessions get a warning banner over the top of the screen, and the screenshots with it.
        subprocess.run(["gsettings", "set", "org.gnome.desktop.notifications", "show-banners", "false"],
                       env=self.env, check=True, timeout=30)
        self.log_path = os.path.join(root, "gnome-shell.log")
        self.log = open(self.log_path, "w", encoding="utf-8")
        self.processes.append(spawn_group(
            ["gnome-shell", "--wayland", "--headless", "--virtual-monitor", "%dx%d" % SCREEN,
             "--wayland-display", WAYLAND_DISPLAY], env=self.env, stdout=self.log, stderr=self.log))
        self.bus = Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        wait_for(self._started, 90, "GNOME Shell did not start")
        self.env["WAYLAND_DISPLAY"] = WAYLAND_DISPLAY
        self.env.update(self._x_display())

    def _call(self, name, path, interface, method, arguments=None, reply=None, timeout=10000):
        from gi.repository import Gio, GLib
        result = self.bus.call_sync(name, path, interface, method, arguments,
                                    GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, timeout, None)
        return result.unpack() if result is not None else None

    def _started(self):
        if self.processes[-1].poll() is not None:
            raise AssertionError(f"GNOME Shell ended with status {self.processes[-1].returncode}: "
                                 + open(self.log_path, encoding="utf-8", errors="replace").read()[-2000:])
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return "GNOME Shell started at" in log.read()

    def _x_display(self):
        """mutter's Xwayland, as DISPLAY and XAUTHORITY: the display it says it took, the
        authority file it wrote; none where it says nothing of one."""
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            found = re.search(r"Using public X11 display (:\d+)", log.read())
        authority = glob.glob(os.path.join(self.runtime, ".mutter-Xwaylandauth.*"))
        if not found or not authority:
            return {}
        return {"DISPLAY": found.group(1), "XAUTHORITY": authority[0]}

    def shell_property(self, name):
        return self._call("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Get",
                          self._variant("(ss)", ("org.gnome.Shell", name)), "(v)")[0]

    def leave_overview(self):
        """The shell shows the overview once its start-up animation is over."""
        wait_for(lambda: self.shell_property("OverviewActive"), 20, "the shell never showed the overview")
        self._call("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Set",
                   self._variant("(ssv)", ("org.gnome.Shell", "OverviewActive", self._variant("b", False))))
        wait_for(lambda: not self.shell_property("OverviewActive"), 10, "the overview did not close")
        time.sleep(0.5)  # its closing animation

    @staticmethod
    def _variant(kind, value):
        from gi.repository import GLib
        return GLib.Variant(kind, value)

    def _as_portal_backend(self):
        """A connection of its own to the session bus, owning a portal back-end's name."""
        from gi.repository import Gio
        if not hasattr(self, "_introspector"):
            self._introspector = Gio.DBusConnection.new_for_address_sync(
                self.env["DBUS_SESSION_BUS_ADDRESS"],
                Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
                None, None)
            self._introspector.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                         "RequestName", self._variant("(su)", (PORTAL_BACKEND_NAME, 4)),
                                         None, Gio.DBusCallFlags.NONE, 5000, None)
            time.sleep(0.3)  # the shell's watch of the name sees the new owner
        return self._introspector

    def windows(self):
        """The shell's normal windows: id → title, client type (0 Wayland, 1 X11), focus, frame size."""
        from gi.repository import Gio, GLib
        result = self._as_portal_backend().call_sync(
            "org.gnome.Shell.Introspect", "/org/gnome/Shell/Introspect", "org.gnome.Shell.Introspect", "GetWindows",
            None, GLib.VariantType("(a{ta{sv}})"), Gio.DBusCallFlags.NONE, 5000, None)
        return result.unpack()[0]

    def start_remote_desktop(self):
        path = self._call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                          "org.gnome.Mutter.RemoteDesktop", "CreateSession", None, "(o)")[0]
        self.remote = path
        self._remote("Start")
        # The first key of a session is lost: a Shift, which types nothing.
        self.key("Shift_L")
        time.sleep(0.2)

    def _remote(self, method, arguments=None):
        self._call("org.gnome.Mutter.RemoteDesktop", self.remote, "org.gnome.Mutter.RemoteDesktop.Session",
                   method, arguments)

    def key(self, *names):
        """Presses the keys in order, then lets them go in reverse: a chord, or a single key."""
        from Xlib import XK
        keysyms = []
        for name in names:
            keysym = XK.string_to_keysym(name)
            if not keysym:
                raise ValueError(f"no keysym {name}")
            keysyms.append(keysym)
        for keysym in keysyms:
            self._remote("NotifyKeyboardKeysym", self._variant("(ub)", (keysym, True)))
        for keysym in reversed(keysyms):
            self._remote("NotifyKeyboardKeysym", self._variant("(ub)", (keysym, False)))
        time.sleep(0.05)

    def type(self, text):
        for character in text:
            self.key(character)

    def screenshot(self, path):
        """The whole output, as a PNG file at path, taken by the shell itself: under GNOME Shell 50
        gnome-screenshot 41 gets none ("Unable to use GNOME Shell's builtin screenshot
        interface"), tries X11 instead and hangs."""
        from gi.repository import Gio, GLib
        taken, _ = self._as_portal_backend().call_sync(
            "org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot", "Screenshot",
            self._variant("(bbs)", (False, False, path)), GLib.VariantType("(bs)"), Gio.DBusCallFlags.NONE,
            30000, None).unpack()
        if not taken:
            raise AssertionError(f"GNOME Shell took no screenshot into {path}")
        return path

    def set_scheme(self, scheme):
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "color-scheme", scheme],
                       env=self.env, check=True, timeout=30)

    def processes_left(self):
        """Processes of this session still running: every one has its HOME."""
        mark = ("HOME=" + self.env["HOME"]).encode()
        left = []
        for environ in glob.glob("/proc/[0-9]*/environ"):
            try:
                with open(environ, "rb") as variables:
                    if mark in variables.read().split(b"\0"):
                        pid = environ.split("/")[2]
                        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                            command = cmdline.read().replace(b"\0", b" ").decode(errors="replace")
                        left.append(f"{pid} {command}")
            except OSError:
                continue
        return [entry for entry in left if int(entry.split()[0]) != os.getpid()]

    def close(self):
        if self.remote:
            try:
                self._remote("Stop")
            except Exception:  # the shell may be gone already
                pass
        for connection in (getattr(self, "_introspector", None), self.bus):
            if connection is not None:
                connection.close_sync(None)
        stop_all(self.processes)
        if self.log:
            self.log.close()
        deadline = time.monotonic() + 5
        while self.processes_left() and time.monotonic() < deadline:
            time.sleep(0.1)
        left = self.processes_left()
        mounts = unmount_under(self.folder.name)
        self.folder.cleanup()
        return left, mounts
