# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts, through the X server's RECORD extension, the requests of any client that read a
window's _NET_FRAME_EXTENTS (of one window, or of any), from entering the block to leaving it."""

import re
import struct
import threading

from Xlib import display
from Xlib.ext import record

GET_PROPERTY = 20


class FrameReads:
    def __init__(self, name, atom, window=None):
        self.name, self.count = name, 0
        # GetProperty: opcode, delete, length 6, window, property.
        head = re.escape(struct.pack("<BBH", GET_PROPERTY, 0, 6))
        where = re.escape(struct.pack("<I", window)) if window is not None else b"...."
        self.pattern = re.compile(head + where + re.escape(struct.pack("<I", atom)), re.DOTALL)

    def __enter__(self):
        self.control = display.Display(self.name)
        self.recording = display.Display(self.name)
        self.context = self.control.record_create_context(0, [record.AllClients], [{
            "core_requests": (GET_PROPERTY, GET_PROPERTY), "core_replies": (0, 0),
            "ext_requests": (0, 0, 0, 0), "ext_replies": (0, 0, 0, 0),
            "delivered_events": (0, 0), "device_events": (0, 0), "errors": (0, 0),
            "client_started": False, "client_died": False}])
        self.control.sync()
        started = threading.Event()

        def seen(reply):
            if reply.category == record.StartOfData:
                started.set()
            elif reply.category == record.FromClient:
                self.count += len(self.pattern.findall(bytes(reply.data)))
        self.thread = threading.Thread(
            target=lambda: self.recording.record_enable_context(self.context, seen), daemon=True)
        self.thread.start()
        if not started.wait(5):
            raise AssertionError("the X server's RECORD extension did not start")
        return self

    def __exit__(self, *exc):
        self.control.record_disable_context(self.context)
        self.control.sync()
        self.thread.join(5)
        self.control.record_free_context(self.context)
        self.control.close()
        self.recording.close()
