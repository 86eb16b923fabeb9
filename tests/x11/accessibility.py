#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program the way a screen reader does: over AT-SPI, on the accessibility
bus of a session of its own, in an X server of its own. Run it under dbus-run-session."""

import shutil
import subprocess
import sys

from kit.atspi import accessible_window, children_by_role, press, start_bus, text_of
from kit.check import check, wait_for
from kit.session import start_accessible_display, stop_all
from kit.window import TITLE

FIELDS = {
    "Address Lines": "0000000000000000", "Program Counter": "0000000000000000",
    "Data Lines": "00000000", "Accumulator": "00000000",
    "B Register": "00000000", "C Register": "00000000", "D Register": "00000000",
    "E Register": "00000000", "H Register": "00000000", "L Register": "00000000",
    "BC Register": "0000000000000000", "DE Register": "0000000000000000",
    "HL Register": "0000000000000000",
}


def main():
    program = sys.argv[1]
    server, runtime, env = start_accessible_display("a11y-")
    processes = [server]
    app = None
    try:
        processes.append(start_bus(env))
        import pyatspi  # connected to the bus launched above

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
        stop_all(processes)
        shutil.rmtree(runtime, ignore_errors=True)
        if printed:
            print(f"the program printed: {printed}")
            raise SystemExit(1)


if __name__ == "__main__":
    main()
