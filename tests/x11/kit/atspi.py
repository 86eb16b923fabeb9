# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader reads it, over AT-SPI: the accessibility bus of the test's
own session, the program's window once all its controls are there, their texts, roles and
places, and their actions. pyatspi connects to the bus when it is first imported: start_bus
imports it once the bus is there, and a test imports it after start_bus."""

import subprocess

from .check import check, wait_for
from .window import TITLE

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
CONTROLS = 70  # every control of the layout


def bus_address():
    """The accessibility bus's address from the session bus, or None while it has none."""
    from gi.repository import Gio, GLib
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    try:
        owned = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                                  GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 2000, None).unpack()[0]
        if not owned:
            return None
        return session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                 GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 2000, None).unpack()[0]
    except GLib.Error:
        return None


def start_bus(env):
    """The accessibility bus on the session bus this process runs in, once it is there.
    Neither the test nor the program may ask for it before the launcher has it: the session
    would start a second launcher, and they would part."""
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for(bus_address, 10, "the accessibility bus did not start")
    except AssertionError:
        launcher.terminate()
        launcher.wait()
        raise
    import pyatspi  # noqa: F401 (connects to the bus launched above)
    return launcher


def program_windows():
    """The program's windows of its title, over AT-SPI."""
    import pyatspi
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "i8080-registers":
            yield from (window for window in application if window.name == TITLE)


def accessible_window(app):
    """The program's window over AT-SPI once all its controls are there, or None; the program
    ending first fails at once."""
    if app.poll() is not None:
        raise AssertionError("the program ended before its window appeared")
    return next((window for window in program_windows() if window.childCount == CONTROLS), None)


def children_by_role(window):
    """The window's children by their role, as AT-SPI numbers it: the names it gives the roles
    change between versions ("push button" is "button" in AT-SPI 2.56)."""
    found = {}
    for child in window:
        found.setdefault(child.getRole(), {})[child.name] = child
    return found


def focused_control(app):
    """The name and text (None where it holds none) of the program's control with the focus,
    or None. In any window of the program's title: once the program has told a screen reader
    something, its window holds a notification beside its controls."""
    import pyatspi
    if app.poll() is not None:
        raise AssertionError("the program ended")
    for window in program_windows():
        for child in window:
            if child.getState().contains(pyatspi.STATE_FOCUSED):
                return child.name, text_of(child) if child.getRole() == pyatspi.ROLE_TEXT else None
    return None


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names or "press" in names, f"{accessible.name} has a press action: {names}")
    action.doAction(names.index("Press") if "Press" in names else names.index("press"))


def extents(window):
    """Each control's rectangle relative to the window's, by its role's name and its name,
    from their places on the screen (Qt 6.4 adds the window's place to the size of a
    rectangle asked for in window coordinates)."""
    import pyatspi
    origin = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    places = {}
    for child in window:
        box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        places[(child.getRoleName(), child.name)] = (box.x - origin.x, box.y - origin.y, box.width, box.height)
    return places
