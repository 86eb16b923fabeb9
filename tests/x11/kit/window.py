# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's window as an X client sees it: found by its title, its place on the screen
with and without the frame the window manager draws, closed as a close box closes it."""

import time

from Xlib import X, protocol

TITLE = "Intel 8080 CPU Registers"
# Where the layout puts the window, frame included: its stored left, top, width and height.
OUTER = (222, 136, 783, 679)


def window_title(conn, window):
    for atom in ("_NET_WM_NAME", "WM_NAME"):
        prop = window.get_full_property(conn.intern_atom(atom), X.AnyPropertyType)
        if prop and prop.value:
            value = prop.value
            return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
    return None


def innermost_titled(conn, window):
    """The program's own window at or inside the one given: mutter 48 gives the frame it
    draws the client's title too, so the client is the innermost window with the title."""
    pending = list(window.query_tree().children)
    while pending:
        inner = pending.pop()
        if window_title(conn, inner) == TITLE:
            return innermost_titled(conn, inner)
        pending.extend(inner.query_tree().children)
    return window


def find_window(conn, timeout=20.0, poll=0.1):
    """The program's window once it is on screen."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        pending = [conn.screen().root]
        while pending:
            window = pending.pop()
            try:
                if window_title(conn, window) == TITLE and window.get_attributes().map_state == X.IsViewable:
                    return innermost_titled(conn, window)
                pending.extend(window.query_tree().children)
            except Exception:  # a window that went away while we looked
                continue
        time.sleep(poll)
    raise AssertionError(f"no window titled {TITLE!r} appeared")


def root_property(conn, name):
    return conn.screen().root.get_full_property(conn.intern_atom(name), X.AnyPropertyType)


def manager_running(conn):
    """Whether a window manager has said it runs (_NET_SUPPORTING_WM_CHECK on the root)."""
    return bool(root_property(conn, "_NET_SUPPORTING_WM_CHECK"))


def top_level(conn, window):
    """The window's topmost ancestor below the root: its frame where a manager draws one."""
    root = conn.screen().root
    while True:
        parent = window.query_tree().parent
        if parent == root:
            return window
        window = parent


def client_rectangle(conn, window):
    """The window's rectangle on the root window, without its border."""
    geometry = window.get_geometry()
    origin = window.translate_coords(conn.screen().root, 0, 0)
    return -origin.x, -origin.y, geometry.width, geometry.height


def outer_rectangle(conn, window):
    """The rectangle of the window with its frame: the topmost ancestor below the root."""
    top = top_level(conn, window)
    geometry = top.get_geometry()
    origin = top.translate_coords(conn.screen().root, 0, 0)
    border = geometry.border_width
    return (-origin.x - border, -origin.y - border,
            geometry.width + 2 * border, geometry.height + 2 * border)


def frame_of(conn, window):
    """The client's rectangle on the root window, and the frame's: the client's grown by
    _NET_FRAME_EXTENTS, as the window manager reports it."""
    client = client_rectangle(conn, window)
    extents = window.get_full_property(conn.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
    left, right, top, bottom = list(extents.value) if extents else (0, 0, 0, 0)
    return client, (client[0] - left, client[1] - top, client[2] + left + right, client[3] + top + bottom)


def tooltip_rectangle(conn):
    """Where a tooltip window (a hint) shows on screen, in the root window, or None."""
    tooltip = conn.intern_atom("_NET_WM_WINDOW_TYPE_TOOLTIP")
    kind = conn.intern_atom("_NET_WM_WINDOW_TYPE")
    for window in conn.screen().root.query_tree().children:
        try:
            types = window.get_full_property(kind, X.AnyPropertyType)
            if types and tooltip in types.value and window.get_attributes().map_state == X.IsViewable:
                geometry = window.get_geometry()
                return geometry.x, geometry.y, geometry.width, geometry.height
        except Exception:  # gone while we looked
            continue
    return None


def tooltip_shown(conn):
    """Whether a tooltip window (a hint) is on screen."""
    return tooltip_rectangle(conn) is not None


def close(conn, window):
    """Asks the window to close, as a close box does (WM_DELETE_WINDOW)."""
    wm_protocols = conn.intern_atom("WM_PROTOCOLS")
    delete = conn.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=wm_protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event)
    conn.flush()
