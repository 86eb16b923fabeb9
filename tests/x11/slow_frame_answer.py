#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under a window manager that says it reports every window's frame and
answers the program's question for it late: the test is that manager, in an Xvfb of its own.
It answers 300 ms after the first request, takes the window in, and checks that when the
program asks for the window to be mapped, its client already has the size that puts the frame
at the stored outer size, and that while it waited it read the answer's property seldom enough
to leave the X server to the manager: on two starved CPUs, with a read every millisecond,
openbox answered none of the program's requests until it stopped reading.
Usage: slow_frame_answer.py PROGRAM"""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display

from kit.check import check
from kit.frame_reads import FrameReads
from kit.session import start_xvfb, stop_all
from kit.window import OUTER

ANSWER_AFTER = 0.3
MOST_READS = 40  # of the property while the program waits those 0.3 s: one every 7.5 ms
EXTENTS = (1, 1, 20, 1)  # left, right, top, bottom


class SlowManager:
    def __init__(self, name):
        self.conn = display.Display(name)
        self.root = self.conn.screen().root
        self.root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        atom = self.conn.intern_atom
        self.request, self.extents = atom("_NET_REQUEST_FRAME_EXTENTS"), atom("_NET_FRAME_EXTENTS")
        check_window = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        supporting = atom("_NET_SUPPORTING_WM_CHECK")
        for window in (self.root, check_window):
            window.change_property(supporting, Xatom.WINDOW, 32, [check_window.id])
        check_window.change_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, b"slow")
        self.root.change_property(atom("_NET_SUPPORTED"), Xatom.ATOM, 32, [self.request, self.extents, supporting])
        self.conn.sync()
        self.first_request = None
        self.reads = None
        self.reads_when_answered = None
        self.asked = []
        self.mapped_at = None

    def run_until_mapped(self, timeout):
        end = time.monotonic() + timeout
        while self.mapped_at is None and time.monotonic() < end:
            if self.first_request and self.asked and time.monotonic() >= self.first_request + ANSWER_AFTER:
                if self.reads_when_answered is None:
                    self.conn.sync()
                    self.reads_when_answered = self.reads.count
                for window in self.asked:
                    window.change_property(self.extents, Xatom.CARDINAL, 32, list(EXTENTS))
                print(f"answered {len(self.asked)} requests {ANSWER_AFTER:.1f} s after the first")
                self.asked = []
                self.conn.flush()
            while self.conn.pending_events():
                self.handle(self.conn.next_event())
            select.select([self.conn.fileno()], [], [], 0.01)

    def handle(self, event):
        if event.type == X.ClientMessage and event.client_type == self.request:
            self.first_request = self.first_request or time.monotonic()
            self.asked.append(event.window)
        elif event.type == X.ConfigureRequest:
            event.window.configure(x=event.x, y=event.y, width=event.width, height=event.height)
        elif event.type == X.MapRequest:
            geometry = event.window.get_geometry()
            self.mapped_at = (geometry.width, geometry.height)
            event.window.map()
            self.conn.flush()


def main():
    program = sys.argv[1]
    server, name = start_xvfb()
    runtime = tempfile.mkdtemp(prefix="i8080-slow-frame-")
    app = None
    try:
        manager = SlowManager(name)
        env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        with FrameReads(name, manager.extents) as manager.reads:
            app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            manager.run_until_mapped(15)
        check(manager.first_request is not None, "the program asks the manager for its frame")
        fitted = (OUTER[2] - EXTENTS[0] - EXTENTS[1], OUTER[3] - EXTENTS[2] - EXTENTS[3])
        print(f"the client when the program asked for it to be mapped: {manager.mapped_at}; "
              f"the size inside the frame at the stored outer size: {fitted}")
        check(manager.mapped_at == fitted,
              "the program waits for the late answer and maps its window already fitted to the frame")
        print(f"the program read _NET_FRAME_EXTENTS {manager.reads_when_answered} times before the answer")
        check(manager.reads_when_answered <= MOST_READS,
              f"while it waits it reads the answer's property at most {MOST_READS} times")
        stop_all([app])
        printed = app.stderr.read().decode(errors="replace").strip()
        check(not printed, f"the program printed nothing ({printed!r})")
    finally:
        stop_all([p for p in (server, app) if p and p.poll() is None])
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    main()
