#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a native Wayland client of KWin, headless (its virtual output,
1280x1024), in a private session: KWin draws the frame (Breeze). Keys come through KWin's fake
input protocol (FAKE_KEYS, a small client of it), the window's place from a KWin script, what
the user sees from KWin's screenshots. Where KWin's virtual output composites without OpenGL
(KWin 6 without a render node), KWin takes no screenshots: there it runs instead with its output
a window in an Xvfb of the test's own (its X11 back-end), and what the user sees is that
window's pixels as the X server holds them.

Checks that the window appears with KWin's frame and takes the first focus, that a key typed
reaches the focused field (read over AT-SPI), that every Ctrl+= step leaves the whole window,
frame and all, inside the output (on the screenshot the window is all there, not cut at an
edge) and the focus stays in the field (a key typed after the zoom lands after its caret), that
Ctrl+0 gives back the first size, that the window turns dark when the settings
portal says so, and that Alt+F4 closes it with status 0, the program having printed nothing.
Usage: kwin_desktop.py PROGRAM FAKE_KEYS [--screenshot FILE]"""

import json
import os
import shutil
import subprocess
import time

from wayland_desktop import OUTPUT, SOCKET, TITLE, Screenshot, Session, check, \
    check_clean_exit, check_focus_kept, check_key_typed, focused_field_text, past_the_output, \
    said_to_a_screen_reader, wait_for
from kit.command_line import parse_arguments  # noqa: E402
from kit.session import start_xvfb  # noqa: E402
from kit.window import window_title  # noqa: E402

SKIP = 77
# Linux key codes.
KEY_1, KEY_0, KEY_EQUAL, KEY_LEFTCTRL, KEY_LEFTALT, KEY_F4 = 2, 11, 13, 29, 56, 62

# KWin 6 renamed the workspace's clientList() and activeClient to windowList() and activeWindow.
WINDOW_SCRIPT = """
var found = null;
var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
var active = "activeWindow" in workspace ? workspace.activeWindow : workspace.activeClient;
for (var i = 0; i < windows.length; ++i) {
    var w = windows[i];
    if (w.caption != %s)
        continue;
    var f = w.frameGeometry, b = w.bufferGeometry;
    found = {frame: [f.x, f.y, f.width, f.height], client: [b.x, b.y, b.width, b.height],
             frameFromKWin: !w.noBorder, active: w == active};
}
print("I8080 %d " + JSON.stringify(found));
"""


class KWin:
    """kwin_wayland from a plain copy: the package's binary carries the file capability
    cap_sys_resource, which a container may refuse to grant ("Operation not permitted"); and
    KWin's own Qt platform loads only into a program named kwin_wayland. On its virtual output,
    or, given an X display, with its output a window there."""

    def __init__(self, session, x_display=None):
        self.session = session
        binary = session.path("kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), binary)
        self.log_path = session.path("kwin-x11.log" if x_display else "kwin-virtual.log")
        self.log = open(self.log_path, "w", encoding="utf-8")
        env = dict(session.env, QT_LOGGING_RULES="kwin_scripting=true", KWIN_WAYLAND_NO_PERMISSION_CHECKS="1",
                   KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1", QT_QPA_PLATFORM="wayland")
        session.env.update(KWIN_WAYLAND_NO_PERMISSION_CHECKS="1")
        output = ["--x11-display", x_display] if x_display else ["--virtual"]
        self.process = session.started([binary, *output, "--width", str(OUTPUT[0]), "--height", str(OUTPUT[1]),
                                        "--socket", SOCKET], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        session.wait_for_socket("KWin")
        from gi.repository import Gio
        # A connection to this session's bus: Gio's shared one stays with the first bus it met.
        self.bus = Gio.DBusConnection.new_for_address_sync(
            session.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        wait_for(lambda: self.has_name("org.kde.KWin"), 30, "KWin took no name on the session bus")
        self.queries = 0
        self.output_window = None

    def call(self, path, interface, method, arguments, reply, fds=None):
        from gi.repository import Gio, GLib
        if fds is None:
            return self.bus.call_sync("org.kde.KWin", path, interface, method, arguments, GLib.VariantType(reply),
                                      Gio.DBusCallFlags.NONE, 10000, None).unpack()
        result, _ = self.bus.call_with_unix_fd_list_sync(
            "org.kde.KWin", path, interface, method, arguments, GLib.VariantType(reply),
            Gio.DBusCallFlags.NONE, 10000, fds, None)
        return result.unpack()

    def has_name(self, name):
        from gi.repository import Gio, GLib
        return self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                                  Gio.DBusCallFlags.NONE, 2000, None).unpack()[0]

    def window(self):
        """The program's window as KWin has it, or None while there is none (or KWin's
        scripting is not there yet)."""
        from gi.repository import GLib
        try:
            return self.window_now()
        except GLib.Error:
            return None

    def window_now(self):
        from gi.repository import GLib
        self.queries += 1
        serial = self.queries
        script = self.session.path(f"window-{serial}.js")
        with open(script, "w", encoding="utf-8") as source:
            source.write(WINDOW_SCRIPT % (json.dumps(TITLE), serial))
        name = f"i8080-{serial}"
        (number,) = self.call("/Scripting", "org.kde.kwin.Scripting", "loadScript",
                              GLib.Variant("(ss)", (script, name)), "(i)")
        # KWin 5.27 names a loaded script's object by its number alone; later KWin under /Scripting.
        for path in (f"/{number}", f"/Scripting/Script{number}"):
            try:
                self.call(path, "org.kde.kwin.Script", "run", None, "()")
                break
            except GLib.Error:
                continue
        marker = f"I8080 {serial} "

        def printed():
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                for line in log:
                    if marker in line:
                        return line.split(marker, 1)[1]
            return None
        try:
            line = wait_for(printed, 5, "")
        except AssertionError:
            line = None
        self.call("/Scripting", "org.kde.kwin.Scripting", "unloadScript", GLib.Variant("(s)", (name,)), "(b)")
        return json.loads(line) if line else None

    def compositing(self):
        """KWin's own line on how it composites, e.g. "Compositing Type: QPainter", once its
        compositor is up."""
        def stated():
            (information,) = self.call("/KWin", "org.kde.KWin", "supportInformation", None, "(s)")
            if "Compositing is active" not in information:
                return None
            return next((line.strip() for line in information.splitlines() if line.startswith("Compositing Type")),
                        "no compositing type in KWin's support information")
        return wait_for(stated, 10, "KWin's compositor did not start")

    def print_log_end(self, lines=30):
        """The end of KWin's log, where its scripting says why a script found nothing."""
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            print("KWin's log ends:\n" + "".join(log.readlines()[-lines:]))

    def show_output_in(self, x_display):
        """What the user sees is taken from the X server, where KWin's output is a window."""
        from Xlib import display
        self.x_conn = conn = display.Display(x_display)
        self.output_window = wait_for(
            lambda: next((w for w in conn.screen().root.query_tree().children
                          if (window_title(conn, w) or "").startswith("KDE Wayland Compositor")), None),
            10, "KWin's output window did not appear on its X server")
        geometry = self.output_window.get_geometry()
        check((geometry.width, geometry.height) == OUTPUT and geometry.depth == 24,
              f"KWin's output window is the output, 24-bit ({geometry.width}x{geometry.height}x{geometry.depth})")

    def screenshot(self):
        return self.x_screenshot() if self.output_window else self.kwin_screenshot()

    def x_screenshot(self):
        """KWin's output window, composited by KWin as it put it on the X server."""
        from Xlib import X
        image = self.output_window.get_image(0, 0, *OUTPUT, X.ZPixmap, 0xFFFFFFFF)
        return Screenshot(*OUTPUT, OUTPUT[0] * 4, image.data)

    def kwin_screenshot(self):
        from gi.repository import Gio, GLib
        read_end, write_end = os.pipe()
        fds = Gio.UnixFDList.new()
        index = fds.append(write_end)
        os.close(write_end)
        try:
            (info,) = self.call("/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureActiveScreen",
                                GLib.Variant("(a{sv}h)", ({}, index)), "(a{sv})", fds)
        except GLib.Error as error:
            raise AssertionError(f"KWin takes no screenshot ({error.message}); {self.compositing()}") from error
        finally:
            # The list holds a copy of the pipe's write end, which would keep it from ending.
            for fd in fds.steal_fds():
                os.close(fd)
        with os.fdopen(read_end, "rb") as pipe:
            data = pipe.read()
        check(info.get("type") == "raw" and info.get("format") in (4, 5, 6),
              f"KWin's screenshot is 32-bit pixels ({info})")
        return Screenshot(info["width"], info["height"], info["stride"], data)


def virtual_output_composites_with_opengl():
    """How KWin composites on its virtual output, asked of a KWin in a session of its own that
    nothing else connects to: KWin's screenshots need OpenGL, which KWin 6's virtual output has
    only on a DRM render node (/dev/dri); without one it composites with QPainter."""
    probe = Session()
    try:
        compositing = KWin(probe).compositing()
    finally:
        probe.close()
    print(f"KWin's virtual output: {compositing}, render nodes: "
          f"{os.listdir('/dev/dri') if os.path.isdir('/dev/dri') else 'none'}")
    return "OpenGL" in compositing


def start_kwin(session, virtual_with_opengl):
    """KWin where what it shows can be seen: on its virtual output where it takes screenshots
    there, else with its output a window in an Xvfb of the test's own, whose pixels the X server
    holds."""
    if virtual_with_opengl:
        return KWin(session)
    server, x_display = start_xvfb(f"{OUTPUT[0]}x{OUTPUT[1]}x24")
    session.processes.append(server)
    kwin = KWin(session, x_display)
    kwin.show_output_in(x_display)
    print(f"KWin with its output a window in Xvfb {x_display}: {kwin.compositing()}")
    return kwin


def settled(kwin, before=None, timeout=5):
    """The window once it stands still (and, given the last state, once it has changed); at
    the timeout the last state seen. Meanwhile it may be away: mapped anew."""
    deadline = time.monotonic() + timeout
    last = kwin.window()
    seen = last
    while time.monotonic() < deadline:
        time.sleep(0.4)
        now = kwin.window()
        if now and now == last and (before is None or now != before):
            return now
        last = now
        seen = now or seen
    if seen is None:
        raise AssertionError("KWin has no window of the program's")
    return seen


def main():
    arguments = parse_arguments("program", "fake_keys")
    if not shutil.which("kwin_wayland"):
        print("SKIPPED: kwin_wayland is missing (scripts/setup-debian.sh installs kwin-wayland)")
        raise SystemExit(SKIP)
    check(bool(arguments.fake_keys), "the fake input client is built (the build found wayland-client, "
          "wayland-scanner and plasma-wayland-protocols, which scripts/setup-debian.sh installs)")

    # Before the test's session: KWin's start and end there would take the portal's back-end with it.
    virtual_with_opengl = virtual_output_composites_with_opengl()
    session = Session()
    kwin = None
    try:
        session.set_scheme("prefer-light")
        kwin = start_kwin(session, virtual_with_opengl)
        started = session.start_program(arguments.program)

        def keys(*codes):
            subprocess.run([arguments.fake_keys, *codes], env=session.env, check=True)

        def chord(*codes):
            keys(*[f"+{code}" for code in codes], *[f"-{code}" for code in reversed(codes)])

        wait_for(kwin.window, 30, "the window did not appear")
        first = settled(kwin)
        print(f"the window at 100 %: {first}")
        check(first["frameFromKWin"] and first["frame"][3] > first["client"][3],
              "KWin draws the window's frame, a title bar above the client area")
        check(first["active"], "the window takes the first focus")

        import pyatspi  # noqa: F401 (the session bus names the accessibility bus)
        check_key_typed(started, lambda: chord(KEY_1))
        typed = focused_field_text(started)

        outside = []
        state = first
        for step in range(6):
            chord(KEY_LEFTCTRL, KEY_EQUAL)
            grown = settled(kwin, state, timeout=3)
            shot = kwin.screenshot()
            seen = shot.light_bounds()
            past = past_the_output(grown["frame"])
            print(f"Ctrl+= {step + 1}: frame {grown['frame']}, client {grown['client']}, active {grown['active']}, "
                  f"past the output {past}, seen on the screenshot {seen}")
            if any(past.values()) or not seen or any(abs(a - b) > 2 for a, b in zip(seen, grown["frame"])):
                outside.append((step + 1, grown["frame"], past, seen))
            if step == 1 and arguments.screenshot:
                shot.write_png(arguments.screenshot)
            state = grown
        check(not outside, "every step leaves the whole window inside the output, all of it on the screenshot")
        refused = wait_for(lambda: [line for line in said_to_a_screen_reader(started) if "no room" in line], 10,
                           "a screen reader was not told why the zoom stopped")
        print(f"a screen reader is told: {refused}")
        check(refused == ["zoom 125 %, the screen has no room for 150 %"],
              "the zoom stops at 125 % and says the screen has no room for 150 %")
        check(state["active"], "the window is active after the zoom")
        check_focus_kept(started, typed, lambda: chord(KEY_1))

        chord(KEY_LEFTCTRL, KEY_0)
        back = settled(kwin, state if state["client"][2:] != first["client"][2:] else None)
        check(back["client"][2:] == first["client"][2:], f"Ctrl+0 gives back the first size ({back['client'][2:]})")

        light = kwin.screenshot().mean_luminance(back["client"])
        session.set_scheme("prefer-dark")
        dark = wait_for(lambda: (lambda m: m if m < 0.3 else None)(kwin.screenshot().mean_luminance(
            settled(kwin)["client"])), 10, "the window did not turn dark")
        print(f"the client area's mean luminance: {light:.2f} light, {dark:.2f} after prefer-dark")

        chord(KEY_LEFTALT, KEY_F4)
        check_clean_exit(started, "Alt+F4")
    except AssertionError:
        if kwin:
            kwin.print_log_end()
        raise
    finally:
        session.close()


if __name__ == "__main__":
    main()
