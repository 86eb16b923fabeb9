#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a native Wayland client of weston, in a private session: weston on its
RDP back-end (1280x1024, on the loopback, a throw-away TLS key), seen and driven through
xfreerdp in an Xvfb of the test's own, as a remote user would; weston takes input only there.
Qt draws the frame itself (its "bradient" decoration). The window's size comes from weston's
protocol log, what the user sees from the xfreerdp window.

Checks that the window opens at the layout's outer size and takes the first focus, that a key
typed reaches the focused field (read over AT-SPI), that every Ctrl+= step leaves the whole
window inside the output (seen whole on the screen, not cut at an edge) and the focus where it
was (a key typed after the zoom lands after the field's caret), that Ctrl+0 gives back
the first size, that the window turns dark when the settings portal says so, and that a click
on its close box ends it with status 0, the program having printed nothing.
Usage: weston_desktop.py PROGRAM [--screenshot FILE]"""

import re
import shutil
import socket
import subprocess
import time

from wayland_desktop import OUTPUT, SOCKET, Screenshot, Session, check, \
    check_clean_exit, check_focus_kept, check_key_typed, focused_field_text, said_to_a_screen_reader, wait_for
from kit.command_line import parse_arguments  # noqa: E402

from Xlib import X, display  # noqa: E402
from kit.session import start_xvfb  # noqa: E402
from kit.window import OUTER  # noqa: E402

SKIP = 77
# No input method: weston 14's on-screen keyboard (weston-keyboard) would cover the window's
# lower part whenever a field has the focus.
WESTON_SETTINGS = "[core]\nidle-time=0\n[shell]\npanel-position=none\n[input-method]\npath=\n"
# The green of a pixel of the window, lighter than anything of weston's desktop.
WINDOW_LIGHT = 224
# Qt's decoration draws its close box this far from the window's top-right corner.
CLOSE_BOX = (-17, 14)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Weston:
    def __init__(self, session):
        self.session = session
        key, certificate = session.path("rdp.key"), session.path("rdp.crt")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                        "-subj", "/CN=localhost", "-keyout", key, "-out", certificate],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        settings = session.path("weston.ini")
        with open(settings, "w", encoding="utf-8") as ini:
            ini.write(WESTON_SETTINGS)
        port = free_port()
        session.started(["weston", "--backend=rdp-backend.so", f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}",
                         fixed_size_option(weston_version()), "--address=127.0.0.1", f"--port={port}",
                         f"--rdp-tls-cert={certificate}", f"--rdp-tls-key={key}", f"--socket={SOCKET}",
                         f"--config={settings}", "--debug", f"--log={session.path('weston.log')}"],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        session.wait_for_socket("weston")
        self.protocol_log = open(session.path("protocol.log"), "w+", encoding="utf-8")
        session.started(["weston-debug", "proto"], stdout=self.protocol_log, stderr=subprocess.DEVNULL)
        server, self.display_name = start_xvfb(f"{OUTPUT[0]}x{OUTPUT[1]}x24")
        session.processes.append(server)
        self.x_env = dict(session.env, DISPLAY=self.display_name)
        self.x_env.pop("WAYLAND_DISPLAY")
        self.conn = display.Display(self.display_name)
        # TLS security alone: weston 16 on FreeRDP 3.32 took the client's offer of NLA and then
        # refused its logon, having no credential file ("Could not find user in SAM database").
        session.started([rdp_client(), f"/v:127.0.0.1:{port}", "/u:i8080", "/p:i8080", "/cert:ignore",
                         "/sec:tls", f"/size:{OUTPUT[0]}x{OUTPUT[1]}", "/bpp:32", "-decorations"], env=self.x_env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        root = self.conn.screen().root
        self.viewer = wait_for(lambda: next((w for w in root.query_tree().children
                                             if w.get_attributes().map_state == X.IsViewable
                                             and w.get_geometry().width == OUTPUT[0]), None), 30,
                               "xfreerdp showed no window")
        wait_for(lambda: self.screenshot().mean_luminance((0, 0, *OUTPUT)) > 0.1, 30,
                 "weston's desktop did not appear through RDP")
        # weston draws its pointer into the picture, white, where the window is looked for: it is
        # parked in the output's last pixel, and the corner it stays light in is left out. The
        # corner is left out whether the pointer is drawn yet or not: weston draws it a moment
        # after the move, sometimes only after the first screenshot here.
        subprocess.run(["xdotool", "mousemove", "--window", str(self.viewer.id), str(OUTPUT[0] - 1),
                        str(OUTPUT[1] - 1)], env=self.x_env, check=True)
        wait_for(lambda: self.screenshot().light_bounds(light=WINDOW_LIGHT) is None, 10,
                 "something light stands on weston's desktop outside its corner before the program starts")
        time.sleep(0.3)  # the log's subscription stands before the program connects

    def screenshot(self):
        """What the viewer shows, the parked pointer's corner left out (painted black)."""
        geometry = self.viewer.get_geometry()
        data = bytearray(self.viewer.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data)
        x, y, width, height = POINTER_BOX
        for row in range(y, y + height):
            data[(row * geometry.width + x) * 4:(row * geometry.width + x + width) * 4] = bytes(width * 4)
        return Screenshot(geometry.width, geometry.height, geometry.width * 4, bytes(data))

    def keys(self, *names):
        subprocess.run(["xdotool", "windowfocus", "--sync", str(self.viewer.id), "key", "--delay", "100", *names],
                       env=self.x_env, check=True)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", str(self.viewer.id), str(x), str(y), "click", "1"],
                       env=self.x_env, check=True)

    def window_size(self):
        """The size the program last gave its window, its frame included, as weston took it."""
        self.protocol_log.seek(0)
        return committed_window_size(self.protocol_log.read())


# A request in weston's protocol log: "client 0x55d0 rq wl_surface@13.commit()"; weston 14
# writes the client's process after it: "client 0x55d0 (PID 812) rq ...".
REQUEST = re.compile(r"client (\S+)(?: \(PID \d+\))? rq (\w+@\d+)\.(\w+)\((.*)\)$", re.MULTILINE)


def committed_window_size(log):
    """The window geometry of the latest commit of a toplevel's surface in weston's protocol
    log. A geometry set takes effect only with the surface's next commit: Qt sets one as it
    acknowledges the first configure (the size from before the program's own, frame included)
    and the program another before the first frame, and only the second is ever committed."""
    surface_of = {}  # (client, xdg_surface) -> its wl_surface
    pending = {}     # (client, wl_surface of a toplevel) -> the geometry set since its last commit
    size = None
    for client, target, request, arguments in REQUEST.findall(log):
        if request == "get_xdg_surface":
            made = re.match(r"new id (xdg_surface@\d+), (wl_surface@\d+)", arguments)
            surface_of[(client, made.group(1))] = made.group(2)
        elif request == "get_toplevel" and (client, target) in surface_of:
            pending[(client, surface_of[(client, target)])] = None
        elif request == "set_window_geometry" and (client, surface_of.get((client, target))) in pending:
            pending[(client, surface_of[(client, target)])] = tuple(int(n) for n in arguments.split(", ")[2:])
        elif request == "commit" and pending.get((client, target)):
            size, pending[(client, target)] = pending[(client, target)], None
    return size


POINTER_CORNER = 8
# The bottom right corner of the output, where the parked pointer stays light.
POINTER_BOX = (OUTPUT[0] - POINTER_CORNER, OUTPUT[1] - POINTER_CORNER, POINTER_CORNER, POINTER_CORNER)


def resized(weston, size, timeout=2):
    """The window's size once the program has asked for another; at the timeout (a step
    refused) the size it had."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if weston.window_size() != size:
            return weston.window_size()
        time.sleep(0.1)
    return size


def seen_window(weston, size, timeout=5):
    """Where the window is seen once the screen stands still, and once it is as large as the
    program asked, or at the timeout what is seen."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        bounds = weston.screenshot().light_bounds(light=WINDOW_LIGHT)
        if bounds and bounds == last and bounds[2:] == size:
            return bounds
        last = bounds
        time.sleep(0.3)
    return last


def weston_version():
    """weston's (major, minor), from the "weston 14.0.2" it prints."""
    printed = subprocess.run(["weston", "--version"], capture_output=True, text=True, check=True).stdout
    return tuple(int(n) for n in re.search(r"weston (\d+)\.(\d+)", printed).groups())


def fixed_size_option(version):
    """The RDP back-end's option that keeps the output at its own size whatever the client's
    window: weston 11 renamed it, and weston 14 refuses the old name ("unhandled option")."""
    return "--no-clients-resize" if version < (11, 0) else "--no-resizeable"


def rdp_client():
    """FreeRDP's X11 client: xfreerdp in FreeRDP 2 (Debian 12), xfreerdp3 in FreeRDP 3."""
    return shutil.which("xfreerdp") or shutil.which("xfreerdp3")


def main():
    arguments = parse_arguments("program")
    for tool, found in (("weston", shutil.which("weston")), ("xfreerdp", rdp_client())):
        if not found:
            print(f"SKIPPED: {tool} is missing (scripts/setup-debian.sh installs weston and FreeRDP's X11 client)")
            raise SystemExit(SKIP)

    session = Session()
    try:
        session.set_scheme("prefer-light")
        weston = Weston(session)
        started = session.start_program(arguments.program)
        first_size = wait_for(weston.window_size, 30, "the program asked for no window")
        first = seen_window(weston, first_size, timeout=10)
        print(f"the window at 100 %: {first_size[0]}x{first_size[1]}, seen at {first}")
        check(first_size == OUTER[2:], f"the window opens at the layout's {OUTER[2]}x{OUTER[3]}, Qt's frame included")
        check(first is not None and first[2:] == first_size, "the window is seen whole")

        import pyatspi  # noqa: F401 (the session bus names the accessibility bus)
        check_key_typed(started, lambda: weston.keys("1"))
        typed = focused_field_text(started)

        cut = []
        size = first_size
        for step in range(6):
            weston.keys("ctrl+equal")
            size = resized(weston, size)
            seen = seen_window(weston, size)
            missing = (size[0] - seen[2], size[1] - seen[3]) if seen else size
            print(f"Ctrl+= {step + 1}: the window {size[0]}x{size[1]}, seen at {seen}, "
                  f"cut off: {missing[0]} px across, {missing[1]} px down")
            if missing != (0, 0):
                cut.append(step + 1)
            if step == 1 and arguments.screenshot:
                weston.screenshot().write_png(arguments.screenshot)
        check(not cut, "every step leaves the whole window inside the output, all of it on the screen")
        refused = wait_for(lambda: [line for line in said_to_a_screen_reader(started) if "no room" in line], 10,
                           "a screen reader was not told why the zoom stopped")
        print(f"a screen reader is told: {refused}")
        check(refused == ["zoom 125 %, the screen has no room for 150 %"],
              "the zoom stops at 125 % and says the screen has no room for 150 %")
        check_focus_kept(started, typed, lambda: weston.keys("1"))

        weston.keys("ctrl+0")
        back = seen_window(weston, first_size)
        check(weston.window_size() == first_size and back is not None and back[2:] == first_size,
              f"Ctrl+0 gives back the first size, seen whole ({back})")

        light = weston.screenshot().mean_luminance(back)
        session.set_scheme("prefer-dark")
        dark = wait_for(lambda: (lambda m: m if m < 0.3 else None)(weston.screenshot().mean_luminance(back)), 10,
                        "the window did not turn dark")
        print(f"the window's mean luminance: {light:.2f} light, {dark:.2f} after prefer-dark")

        weston.click(back[0] + back[2] + CLOSE_BOX[0], back[1] + CLOSE_BOX[1])
        check_clean_exit(started, "its close box")
    finally:
        session.close()


if __name__ == "__main__":
    main()
