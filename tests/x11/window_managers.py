#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the real program again and again under each window manager people run, in Xvfb
(and in weston's Xwayland where weston starts), and watches the X server from the moment
the window is made until it settles:

- the frame ends where the layout puts it: the client's rectangle on the root window grown
  by the frame the manager reports in _NET_FRAME_EXTENTS;
- where the manager answers a frame request before the window is mapped, the window is
  mapped at its final size, and nothing moves or resizes it or its frame after it is first
  shown;
- the client area is never smaller than the controls need;
- a size the user then asks for through the window manager stands (where no manager offers
  that, a move and resize asked of the window itself, as xdotool does);
- once the window stands, the program reads the frame no more: the X server's RECORD
  extension counts the requests for _NET_FRAME_EXTENTS while the user resizes it (where the
  manager supports that property, Qt itself reads it once after a resize);
- closing the window through the manager's close request ends the program with status 0.

Half of the starts run with both CPUs busy. Prints a table and fails on any miss; for a start
that misses it prints the notifications it saw, in the server's order (WM_TRACE=1: every start's).
Usage: window_managers.py PROGRAM LAYOUT.ui [MANAGER...]"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import Xlib.ext
from Xlib import X, display, error, protocol

from kit.check import wait_for
from kit.frame_reads import FrameReads
from kit.layout import controls_extent
from kit.session import spawn_group, start_xvfb, stop_all, unmount_under
from kit.window import (OUTER, TITLE, client_rectangle, close, frame_of, innermost_titled, manager_running,
                        root_property, top_level, window_title)

# python3-xlib 0.33 can fail to set up RANDR's events on Xwayland's display; none is needed.
Xlib.ext.__extensions__ = [ext for ext in Xlib.ext.__extensions__ if ext[0] != "RANDR"]

STARTS = int(os.environ.get("WM_STARTS", "10"))
USER_SIZE = (820, 700)  # a client size the user asks for once the window stands
USER_PLACE = (260, 170)  # where the user moves it, where no manager offers to
STANDING = 1.0  # seconds after it is first exposed by which the window stands at the latest
SETTLE = 0.8   # seconds without an event after which the window counts as settled
PATIENCE = 8.0  # seconds a start may take to settle at all


class Manager:
    """A window manager of the matrix: its name, how to start it, its settings folder, and
    whether it answers a frame request for a window it does not manage yet (measured: kwin
    does not offer to, fluxbox offers but answers only for windows it manages, mutter 48
    answers with an empty frame, for its frames client makes the frame only once the window
    is mapped, weston 10 reports no frame at all, weston 14 one it draws itself)."""

    def __init__(self, name, command, answers=False, settings=None, xwayland=False,
                 composites=False, lacks=None):
        self.name, self.command, self.answers = name, command, answers
        self.settings, self.xwayland, self.composites = settings, xwayland, composites
        self.lacks = lacks

    def available(self):
        return shutil.which(self.command[0]) is not None

    def missing_mode(self):
        """Why the installed manager cannot run as an X11 window manager, or None where it can."""
        return self.lacks(self.command[0]) if self.lacks else None


def mutter_without_x11(command):
    """Mutter 49 and later are Wayland compositors only: their --help lists no --x11."""
    shown = subprocess.run([command, "--help"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           stdin=subprocess.DEVNULL, timeout=20, check=False)
    if b"--x11" in shown.stdout:
        return None
    return f"`{command} --help` lists no --x11: this mutter runs only as a Wayland compositor"


def kwin_settings(config):
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "kwinrc"), "w", encoding="utf-8") as rc:
        rc.write("[org.kde.kdecoration2]\nlibrary=org.kde.breeze\ntheme=Breeze\n")


MANAGERS = [
    Manager("none", None),
    Manager("openbox", ["openbox"], answers=True),
    Manager("xfwm4", ["xfwm4"], answers=True),
    Manager("icewm", ["icewm"], answers=True),
    Manager("fluxbox", ["fluxbox"]),
    Manager("mutter", ["mutter", "--x11", "--replace"], answers=True, composites=True, lacks=mutter_without_x11),
    Manager("kwin_x11", ["kwin_x11", "--replace"], settings=kwin_settings, composites=True),
    Manager("weston-xwayland", ["weston"], xwayland=True),
]


class Session:
    """An X server with a window manager running on it, and a private home for both."""

    def __init__(self, manager):
        self.manager = manager
        self.home = tempfile.mkdtemp(prefix="wm-")
        os.chmod(self.home, 0o700)
        self.processes = []
        self.server = None
        try:
            self.start()
        except BaseException:
            # A manager that did not start leaves nothing behind: its X server, its bus, its home.
            self.close()
            raise

    def start(self):
        manager = self.manager
        self.env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=self.home,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"))
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                         "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"):
            self.env.pop(variable, None)
        if manager.settings:
            manager.settings(self.env["XDG_CONFIG_HOME"])
        if manager.xwayland:
            self.start_weston()
        else:
            self.server, self.env["DISPLAY"] = start_xvfb()
            if manager.command:
                self.spawn(["dbus-run-session", "--"] + manager.command)
        self.conn = display.Display(self.env["DISPLAY"])
        # Windows come and go while they are watched; asking after one that went is no fault.
        self.conn.set_error_handler(lambda *_: None)
        if manager.command:
            wait_for(lambda: manager_running(self.conn), 20,
                     f"{manager.name} did not start")
        # A desktop is up once its compositor is: kwin and mutter start compositing a moment
        # after they start managing windows (mutter on two CPUs once took a window in 4.6 s
        # after it was mapped, in the first start of its session).
        if manager.composites:
            compositor = self.conn.intern_atom("_NET_WM_CM_S0")
            wait_for(lambda: self.conn.get_selection_owner(compositor) != X.NONE, 20,
                     f"{manager.name} did not start compositing")

    def spawn(self, command):
        process = spawn_group(command, env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def start_weston(self):
        log = os.path.join(self.home, "weston.log")
        self.spawn(["weston", "--backend=headless-backend.so", "--xwayland",
                    "--width=1280", "--height=1024", "--socket=wayland-test", f"--log={log}"])
        # Weston starts Xwayland on a display it chooses, and says which in its log.
        def display_name():
            try:
                with open(log, encoding="utf-8", errors="replace") as text:
                    found = re.search(r"xserver listening on display (:\d+)", text.read())
            except FileNotFoundError:
                return None
            return found and found.group(1)
        self.env["DISPLAY"] = wait_for(display_name, 20, "weston did not start Xwayland")

    def supports(self, hint):
        """Whether the window manager lists the hint in _NET_SUPPORTED."""
        supported = self.root_property("_NET_SUPPORTED")
        return bool(supported) and self.conn.intern_atom(hint) in supported.value

    def root_property(self, name):
        return root_property(self.conn, name)

    def close(self):
        stop_all(self.processes)
        if self.server:
            self.server.terminate()
            self.server.wait()
        unmount_under(self.home)
        shutil.rmtree(self.home, ignore_errors=True)


class Start:
    """One start of the program, watched through the X server's notifications."""

    def __init__(self, session, program, extent):
        self.session, self.conn, self.extent = session, session.conn, extent
        self.root = self.conn.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.conn.sync()
        # What the start before left queued (its resize, its close) is no part of this one.
        while self.conn.pending_events():
            self.conn.next_event()
        self.client = None
        self.frame = None
        self.shown = None         # time the window was first on screen
        self.shown_serial = None  # the serial of the request that saw it so
        self.client_size = None   # the client's size, from its own notifications
        self.frame_rect = {}      # the latest geometry of each child of the root
        self.hops = []
        self.last_change = None   # time of the last change after showing
        self.size_at_map = None
        # Read from the notifications in the server's order, not from the server now, which
        # on a busy machine is later: whether the frame was told to the window before it was
        # first mapped or taken in by the manager (which tells it again then), and whether the
        # program, told nothing in time, asked before that to be hidden from a compositor.
        self.extents_atom = self.conn.intern_atom("_NET_FRAME_EXTENTS")
        self.taken_in = set()     # windows mapped or reparented so far
        self.frame_told = False
        self.hidden_at_map = False
        # Under a compositing manager a window asked to be fully transparent is not seen.
        self.opacity_atom = self.conn.intern_atom("_NET_WM_WINDOW_OPACITY")
        self.composited = self.conn.get_selection_owner(
            self.conn.intern_atom("_NET_WM_CM_S0")) != X.NONE
        self.transparent = False
        # The notifications in the server's order, told for a start that misses, and the
        # properties they name.
        self.trace = []
        self.traced_properties = {self.extents_atom: "_NET_FRAME_EXTENTS",
                                  self.opacity_atom: "_NET_WM_WINDOW_OPACITY",
                                  self.conn.intern_atom("WM_STATE"): "WM_STATE"}
        self.launched = time.monotonic()
        self.app = subprocess.Popen([program], env=session.env, stderr=subprocess.PIPE)

    def watch(self, window):
        try:
            window.change_attributes(event_mask=X.StructureNotifyMask | X.PropertyChangeMask | X.ExposureMask)
        except error.XError:
            pass

    def find_client(self, mapped):
        """The program's window: the one mapped, or inside it (a frame the manager mapped).
        Found by the frame too, the client is not missed when it was mapped before this test
        could ask for its own notifications, as on a busy machine."""
        pending = [mapped]
        while pending:
            window = pending.pop()
            if window_title(self.conn, window) == TITLE:
                window = innermost_titled(self.conn, window)
                self.client = window
                self.watch(window)
                self.read_opacity()
                geometry = window.get_geometry()
                self.client_size = (geometry.width, geometry.height)
                return
            pending += window.query_tree().children

    def read_opacity(self):
        opacity = self.client.get_full_property(self.opacity_atom, X.AnyPropertyType)
        self.transparent = self.composited and bool(opacity) and list(opacity.value) == [0]

    def check_shown(self, now):
        """The window is shown once it and its frame are mapped and it is drawn. That is read
        from the server as it is now, which on a busy machine can be later than the event
        being handled: only what the server did after the reading counts as after showing."""
        if self.client is not None and self.shown is None and not self.transparent:
            if self.client.get_attributes().map_state == X.IsViewable:
                self.frame, self.shown = top_level(self.conn, self.client), now
                self.trace.append(f"{(now - self.launched) * 1000:7.1f} ms  shown, client 0x{self.client.id:x}, "
                                  f"frame 0x{self.frame.id:x}")
                self.shown_serial = (self.conn.display.request_serial - 1) % 65536
                self.size_at_map = self.client_size

    def after_showing(self, event):
        """Whether the server made the event after the window was seen shown: an event
        carries the serial number of the last request the server had handled by then."""
        return (self.shown is not None
                and (event.sequence_number - self.shown_serial) % 65536 < 32768)

    def note(self, event, now):
        """One line of the trace: when this test read it (on busy CPUs, long after the server
        sent it), the serial of this test's last request the server had handled then, which
        notification, of which window."""
        names = {X.MapNotify: "map", X.ReparentNotify: "reparent", X.ConfigureNotify: "configure",
                 X.PropertyNotify: "property", X.Expose: "expose", X.UnmapNotify: "unmap"}
        if event.type not in names or event.type == X.Expose and event.count:
            return
        window = event.window
        who = ("client" if window == self.client else "frame" if window == self.frame
               else f"0x{window.id:x}")
        what = names[event.type]
        if event.type == X.PropertyNotify:
            if event.atom not in self.traced_properties:
                return
            what += f" {self.traced_properties[event.atom]} {'deleted' if event.state else 'set'}"
        elif event.type == X.ConfigureNotify:
            what += f" {event.x},{event.y} {event.width}x{event.height}{' sent' if event.send_event else ''}"
        line = f"#{event.sequence_number:<5} {who}: {what}"
        # The root and the window itself both hear of a change to a window they watch.
        if not self.trace or not self.trace[-1].endswith(line):
            self.trace.append(f"{(now - self.launched) * 1000:7.1f} ms  {line}")

    def handle(self, event):
        now = time.monotonic()
        self.note(event, now)
        if event.type in (X.MapNotify, X.ReparentNotify):
            self.taken_in.add(event.window.id)
        if event.type == X.CreateNotify and event.parent == self.root:
            self.frame_rect[event.window.id] = (event.x, event.y, event.width, event.height)
            self.watch(event.window)
        elif event.type == X.MapNotify:
            try:
                if self.client is None and event.window.id != self.root.id:
                    self.find_client(event.window)
                self.check_shown(now)
            except error.XError:
                return
        elif (event.type == X.PropertyNotify and event.window.id not in self.taken_in
              and event.atom in (self.extents_atom, self.opacity_atom)):
            if event.atom == self.extents_atom:
                self.frame_told = True
            elif event.state == X.PropertyNewValue:
                self.hidden_at_map = True
        elif (event.type == X.PropertyNotify and event.window == self.client
              and event.atom == self.opacity_atom):
            try:
                self.read_opacity()
                self.check_shown(now)
            except error.XError:
                return
        elif event.type == X.ConfigureNotify:
            rect = (event.x, event.y, event.width, event.height)
            if event.window == self.client and not event.send_event:
                if self.after_showing(event) and (event.width, event.height) != self.client_size:
                    self.hops.append(f"client resized {self.client_size} to {rect[2:]}")
                    self.last_change = now
                self.client_size = (event.width, event.height)
            elif event.window.id in self.frame_rect and event.event == self.root:
                before = self.frame_rect[event.window.id]
                if (self.after_showing(event) and self.frame is not None
                        and event.window == self.frame and rect != before):
                    self.hops.append(f"frame {before} to {rect}")
                    self.last_change = now
                self.frame_rect[event.window.id] = rect

    def settle(self):
        """Until the window is shown and nothing changes for SETTLE seconds, the program having
        stood: a manager on busy CPUs can be quiet for that long with the program's requests
        still before it, and the program waits for them where the manager reports frames."""
        started = time.monotonic()
        last = started
        while True:
            now = time.monotonic()
            if self.shown is not None and now - last > SETTLE and not self.still_hidden():
                return
            if now - started > PATIENCE:
                raise AssertionError("the window was never shown" if self.shown is None
                                     else "the window never settled" if not self.still_hidden()
                                     else "the program kept the window hidden")
            while self.conn.pending_events():
                self.handle(self.conn.next_event())
                last = time.monotonic()
            time.sleep(0.002)

    def time_to_final_place(self):
        """Seconds from the launch to the window on screen where it stays."""
        return max(self.shown, self.last_change or self.shown) - self.launched

    def outcome(self):
        client, frame = frame_of(self.conn, self.client)
        return client, frame, self.size_at_map == client[2:]

    def resize_as_user(self, size):
        """Asks the window manager for another client size as a pager or the user would
        (_NET_MOVERESIZE_WINDOW, source 2), and gives the size the client has a second later."""
        width_and_height, from_user = (1 << 10) | (1 << 11), 2 << 12
        request = protocol.event.ClientMessage(
            window=self.client, client_type=self.conn.intern_atom("_NET_MOVERESIZE_WINDOW"),
            data=(32, [width_and_height | from_user, 0, 0, size[0], size[1]]))
        self.root.send_event(request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.conn.flush()
        time.sleep(1.0)
        geometry = self.client.get_geometry()
        return geometry.width, geometry.height

    def move_and_resize_itself(self, place, size):
        """Asks the window itself for another place and client size, as a tool does where no
        manager runs, and gives what it has a second later."""
        self.client.configure(x=place[0], y=place[1], width=size[0], height=size[1])
        self.conn.flush()
        time.sleep(1.0)
        x, y, width, height = client_rectangle(self.conn, self.client)
        return (x, y), (width, height)

    def still_hidden(self):
        """Whether the program still keeps the window it hid from a compositor hidden: it
        takes its opacity away as the window stands."""
        return self.hidden_at_map and bool(self.client.get_full_property(self.opacity_atom, X.AnyPropertyType))

    def wait_until_standing(self):
        """A window the program hid stood once it settled; any other stands within STANDING
        seconds of showing."""
        if not self.hidden_at_map:
            time.sleep(max(0.0, self.shown + STANDING + 0.3 - time.monotonic()))

    def finish(self):
        close(self.conn, self.client)
        try:
            status = self.app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.app.kill()
            self.app.wait()
            return "did not end when closed"
        errors = self.app.stderr.read().decode(errors="replace").strip()
        if status != 0:
            return f"ended with status {status}: {errors}"
        if errors:
            return f"printed: {errors}"
        return None

    def abandon(self):
        if self.app.poll() is None:
            self.app.kill()
            self.app.wait()


class Load:
    """Both CPUs busy, as on a machine that is doing something else."""

    def __enter__(self):
        burn = "while True: pass"
        # One for each CPU this test may run on: under taskset, not every CPU of the machine.
        cpus = len(os.sched_getaffinity(0))
        self.burners = [subprocess.Popen([sys.executable, "-c", burn]) for _ in range(cpus)]
        return self

    def __exit__(self, *exc):
        for burner in self.burners:
            burner.kill()
            burner.wait()


class Row:
    def __init__(self, manager):
        self.manager = manager
        self.starts = 0
        self.placed = 0
        self.sized_before_map = 0
        self.unanswered = 0
        self.without_hop = 0
        self.unclipped = 0
        self.resize_stands = 0
        self.frame_reads_after = 0
        self.closed = 0
        self.misses = []

    def cells(self):
        def share(count):
            return f"{count}/{self.starts}"
        return [self.manager.name, share(self.placed), share(self.sized_before_map),
                share(self.unanswered), share(self.without_hop), share(self.unclipped), share(self.resize_stands),
                str(self.frame_reads_after), share(self.closed)]


def run_start(session, program, extent, row, busy):
    start = Start(session, program, extent)
    misses_before = len(row.misses)
    try:
        start.settle()
        client, frame, sized_before_map = start.outcome()
        tag = "busy" if busy else "idle"
        print(f"{session.manager.name:>16} {tag}: client {client}, frame {frame}, "
              f"mapped at final size: {'yes' if sized_before_map else 'no'}, "
              f"changes after showing: {len(start.hops)}"
              f"{', composited' if start.composited else ''}", flush=True)
        row.starts += 1
        row.sized_before_map += sized_before_map
        # Weston places windows itself, with a frame (weston 14) or none (weston 10): where it
        # puts them is not asked of it, only the rest.
        placed = frame == OUTER or session.manager.xwayland
        row.placed += placed
        row.without_hop += not start.hops
        unclipped = client[2] >= extent[0] and client[3] >= extent[1]
        row.unclipped += unclipped
        if not placed:
            row.misses.append(f"{tag}: frame {frame}, client {client}")
        # A manager that answers the frame request now and then leaves one unanswered on busy
        # CPUs (icewm, about one busy start in fifty, though asked again for half a second).
        # The program then maps the window hidden from a compositor and fits it after, as
        # where no manager answers; only an answer seen, or a window not hidden, binds it.
        unanswered = (session.manager.answers and not sized_before_map
                      and start.hidden_at_map and not start.frame_told)
        if unanswered:
            row.unanswered += 1
            print(f"{session.manager.name:>16} {tag}: the frame request went unanswered", flush=True)
        answered = session.manager.answers and not unanswered
        # Where the frame can be known before mapping (or there is none), nothing may change.
        if answered and not sized_before_map:
            row.misses.append(f"{tag}: mapped at {start.size_at_map}, not at its final size")
        # Where the frame is known only after mapping, a compositing manager keeps the window
        # unseen until it stands; a manager that does not composite shows the hop.
        if start.hops and (answered or session.manager.command is None
                           or start.composited):
            row.misses.append(f"{tag}: after showing, {'; '.join(start.hops)}")
        if not unclipped:
            row.misses.append(f"{tag}: client {client[2:]} smaller than the controls {extent}")
        start.wait_until_standing()
        frame_atom = session.conn.intern_atom("_NET_FRAME_EXTENTS")
        with FrameReads(session.env["DISPLAY"], frame_atom, start.client.id) as reads:
            if session.supports("_NET_MOVERESIZE_WINDOW"):
                resized = start.resize_as_user(USER_SIZE)
                row.resize_stands += resized == USER_SIZE
                if resized != USER_SIZE:
                    row.misses.append(f"{tag}: resized by the user to {USER_SIZE}, it came out {resized}")
            else:
                place, resized = start.move_and_resize_itself(USER_PLACE, USER_SIZE)
                # Weston keeps the place of the windows it manages to itself.
                wanted_place = None if session.manager.xwayland else USER_PLACE
                stands = resized == USER_SIZE and wanted_place in (None, place)
                row.resize_stands += stands
                if not stands:
                    row.misses.append(f"{tag}: moved and resized to {USER_PLACE} {USER_SIZE}, "
                                      f"it came out {place} {resized}")
        row.frame_reads_after += reads.count
        # Qt itself reads the frame again after each resize where the manager lists it as
        # supported; elsewhere any read is the program's own.
        if reads.count and not session.supports("_NET_FRAME_EXTENTS"):
            row.misses.append(f"{tag}: the frame was read {reads.count} times once it stood")
        fault = start.finish()
        row.closed += fault is None
        if fault:
            row.misses.append(f"{tag}: {fault}")
    except AssertionError as failure:
        row.starts += 1
        row.misses.append(str(failure))
    finally:
        start.abandon()
        if len(row.misses) > misses_before or os.environ.get("WM_TRACE"):
            print("\n".join(["the notifications of that start:"] + start.trace), flush=True)


def run_manager(manager, program, extent):
    row = Row(manager)
    try:
        session = Session(manager)
    except AssertionError as failure:
        if manager.xwayland:
            print(f"{manager.name}: did not start here ({failure}); left out")
            return None
        raise
    try:
        for number in range(STARTS):
            busy = number % 2 == 1
            if busy:
                with Load():
                    run_start(session, program, extent, row, busy)
            else:
                run_start(session, program, extent, row, busy)
    finally:
        session.close()
    return row


def main():
    program, layout = sys.argv[1], sys.argv[2]
    wanted = set(sys.argv[3:])
    extent = controls_extent(layout)
    rows = []
    began = time.monotonic()
    for manager in MANAGERS:
        if wanted and manager.name not in wanted:
            continue
        if manager.command and not manager.available():
            raise SystemExit(f"{manager.command[0]} is missing: the setup installs it")
        if manager.command and (reason := manager.missing_mode()):
            print(f"{manager.name}: left out, {reason}", flush=True)
            continue
        row = run_manager(manager, program, extent)
        if row:
            rows.append(row)
    header = ["window manager", f"frame at {OUTER}", "mapped at final size",
              "frame request unanswered", "no hop after showing", f"client >= {extent[0]}x{extent[1]}",
              "user's resize stands", "frame reads once standing", "closed, status 0"]
    print(" | ".join(header))
    for row in rows:
        print(" | ".join(row.cells()))
    print(f"({STARTS} starts each, every second one with all CPUs busy; "
          f"{time.monotonic() - began:.0f} s in all)")
    misses = [f"{row.manager.name}: {miss}" for row in rows for miss in row.misses]
    for miss in misses:
        print(miss)
    if misses:
        raise SystemExit(f"{len(misses)} misses")


if __name__ == "__main__":
    main()
