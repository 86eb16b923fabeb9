#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program the way a screen reader does: over AT-SPI, on the accessibility
bus of a session of its own, in an X server of its own. Run it under dbus-run-session."""

import os
import shutil
import subprocess
import sys
import tempfile

from kit.check import check, wait_for
from kit.session import start_xvfb
from kit.window import TITLE

FIELDS = {
    "Address Lines": "0000000000000000", "Program Counter": "0000000000000000",
    "Data Lines": "00000000", "Accumulator": "00000000",
    "B Register": "00000000", "C Register": "00000000", "D Register": "00000000",
    "E Register": "00000000", "H Register": "00000000", "L Register": "00000000",
    "BC Register": "0000000000000000", "DE Register": "0000000000000000",
    "HL Register": "0000000000000000",
}


def children_by_role(window):
    """The window's children by their role, as AT-SPI numbers it: the names it gives the roles
    change between versions ("push button" is "button" in AT-SPI 2.56)."""
    found = {}
    for child in window:
        found.setdefault(child.getRole(), {})[child.name] = child
    return found


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names or "press" in names, f"{accessible.name} has a press action: {names}")
    action.doAction(names.index("Press") if "Press" in names else names.index("press"))


def accessibility_bus_address():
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


def accessible_window(app):
    """The program's window over AT-SPI once all its controls are there, or None; the program
    ending first fails at once."""
    import pyatspi
    if app.poll() is not None:
        raise AssertionError("the program ended before its window appeared")
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "i8080-registers":
            for window in application:
                if window.name == TITLE and window.childCount == 70:
                    return window
    return None


def main():
    program = sys.argv[1]
    server, name = start_xvfb()
    os.environ["DISPLAY"] = name
    runtime = tempfile.mkdtemp(prefix="a11y-")  # mode 700, as a session's own
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=runtime)
    env.pop("QT_QPA_PLATFORM", None)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app = None
    try:
        # Neither this reader nor the program may ask for the accessibility bus before the
        # launcher has it: the session would start a second launcher, and they would part.
        wait_for(lambda: accessibility_bus_address(), 10, "the accessibility bus did not start")
        import pyatspi  # connects to the bus launched above

        app = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
        window = wait_for(lambda: accessible_window(app), 30, f"no accessible window {TITLE!r}")
        check(window.getRole() == pyatspi.ROLE_FRAME, f"the window's role is frame: {window.getRoleName()!r}")

        roles = children_by_role(window)
        fields = roles.get(pyatspi.ROLE_TEXT, {})
        check(set(fields) == set(FIELDS), f"the 13 fields announced by their labels: {sorted(fields)}")
        for label, zeros in FIELDS.items():
            check(text_of(fields[label]) == zeros, f"{label} reads its zeros: {text_of(fields[label])!r}")

        boxes = roles.get(pyatspi.ROLE_CHECK_BOX, {})
        check(len(boxes) == 8, f"8 check boxes: {len(boxes)}")
        check("Mark beside B Register" in boxes, f"a check box named by its field: {sorted(boxes)}")
        check({"RESET", "CLEAR", "Modify", "Apply PC to Address"} <= set(roles.get(pyatspi.ROLE_PUSH_BUTTON, {})),
              f"RESET, CLEAR, Modify and Apply PC to Address among the buttons: "
              f"{sorted(roles.get(pyatspi.ROLE_PUSH_BUTTON, {}))}")
        check(len(roles.get(pyatspi.ROLE_RADIO_BUTTON, {})) == 24,
              f"24 radio buttons: {len(roles.get(pyatspi.ROLE_RADIO_BUTTON, {}))}")
        check("Increment Register Pair" in roles.get(pyatspi.ROLE_PANEL, {}) or
              "Increment Register Pair" in roles.get(pyatspi.ROLE_GROUPING, {}),
              f"a group named Increment Register Pair, among the roles {sorted(str(role) for role in roles)}")

        # An insertion through the screen reader keeps the program counter's limit: cut to
        # the room left, and refused whole when there is none.
        counter = fields["Program Counter"]
        editable = counter.queryEditableText()
        editable.setTextContents("")
        editable.insertText(0, "ABCDEFGHIJKLMNOPQRST", 20)
        wait_for(lambda: text_of(counter) == "ABCDEFGHIJKLMNOP", 5,
                 f"the insertion left the program counter at {text_of(counter)!r}")
        editable.insertText(16, "Z", 1)
        check(text_of(counter) == "ABCDEFGHIJKLMNOP", f"a full program counter takes no more: {text_of(counter)!r}")

        # The other editing calls keep to the offsets AT-SPI gives: a length longer than the
        # text brings in nothing from past it, an empty or outside range deletes nothing, and
        # a reversed cut puts on the clipboard exactly what it took away.
        register = fields["B Register"]
        editing = register.queryEditableText()
        for setup, call, expected in [
            ("10101010", lambda: editing.insertText(3, "X", 3), "101X01010"),
            ("10101010", lambda: editing.deleteText(3, 3), "10101010"),
            ("10101010", lambda: editing.deleteText(20, 25), "10101010"),
            ("11110000", lambda: editing.cutText(6, 2), "1100"),
            ("1100", lambda: editing.pasteText(0), "11001100"),
            ("11110000", lambda: editing.cutText(-2, 4), "0000"),
            ("0000", lambda: editing.pasteText(4), "00001111"),
        ]:
            if text_of(register) != setup:
                editing.setTextContents(setup)
            call()
            wait_for(lambda: text_of(register) == expected, 5,
                     f"B Register reads {text_of(register)!r}, not {expected!r}")
        editing.setTextContents("00000000")

        press(roles[pyatspi.ROLE_RADIO_BUTTON]["Increment B"])
        wait_for(lambda: text_of(fields["B Register"]) == "00000001", 5,
                 f"Increment B left B Register at {text_of(fields['B Register'])!r}")
        press(roles[pyatspi.ROLE_PUSH_BUTTON]["Apply BC to Address"])
        press(roles[pyatspi.ROLE_PUSH_BUTTON]["CLEAR"])
        wait_for(lambda: all(text_of(fields[label]) == "" for label in FIELDS), 5, "CLEAR left text")
        press(roles[pyatspi.ROLE_PUSH_BUTTON]["RESET"])
        wait_for(lambda: all(text_of(fields[label]) == zeros for label, zeros in FIELDS.items()), 5,
                 "RESET did not restore the zeros")
        print("accessible: 13 fields by their labels, 8 named check boxes, 24 radio buttons; "
              "the program counter's limit kept for an insertion; insert, delete, cut and paste "
              "kept to their offsets; Increment B, CLEAR and RESET pressed through AT-SPI")
    finally:
        printed = ""
        if app is not None:
            app.terminate()
            printed = app.communicate()[1].strip()
        bus.terminate()
        bus.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(runtime, ignore_errors=True)
        if printed:
            print(f"the program printed: {printed}")
            raise SystemExit(1)


if __name__ == "__main__":
    main()
