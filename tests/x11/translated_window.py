#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program in the user's language, read over AT-SPI in an X server of its own: under
LANGUAGE=de a field's hint and a radio button's are German, and so is Qt's context menu of a
field (right-clicked with xdotool), while the layout's captions stay; under LANGUAGE=xx, a
language the program has no translation for, every word is English and nothing is printed.
Run it under dbus-run-session."""

import shutil
import subprocess
import sys

from kit.atspi import accessible_window, children_by_role, start_bus
from kit.check import check, wait_for
from kit.session import start_accessible_display, stop_all

# What each language shows: a field's description, a radio button's, and entries of the
# context menu (Qt's words), without their keys.
LANGUAGES = {
    "de": {
        "field": "Wert 5, hexadezimal 05",
        "radio": "1 von 6. Eins zu Register B addieren. Strg+Tab erreicht es mit der Tastatur.",
        "menu": {"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Löschen", "Alles auswählen"},
    },
    "xx": {
        "field": "value 5, hexadecimal 05",
        "radio": "1 of 6. Add one to register B. Ctrl+Tab reaches it from the keyboard.",
        "menu": {"Undo", "Cut", "Copy", "Paste", "Delete", "Select All"},
    },
}


class MenuWatch:
    """The entries of the menu whose item takes the focus: Qt lists no popup menu among the
    application's windows, so the menu is found through its item's focus event."""

    def __init__(self):
        import pyatspi
        self.items = None
        pyatspi.Registry.registerEventListener(self.focused, "object:state-changed:focused")

    def focused(self, event):
        import pyatspi
        menu = event.source.parent if event.detail1 and event.source.getRole() == pyatspi.ROLE_MENU_ITEM else None
        if menu is not None and menu.getRole() == pyatspi.ROLE_POPUP_MENU:
            self.items = {item.name.split("\t")[0] for item in menu if item is not None and item.name}

    def entries(self):
        from gi.repository import GLib
        while GLib.MainContext.default().iteration(False):
            pass
        return self.items

    def stop(self):
        import pyatspi
        pyatspi.Registry.deregisterEventListener(self.focused, "object:state-changed:focused")


def run_in(language, program, env):
    import pyatspi
    env = dict(env, LANGUAGE=language)
    app = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
    try:
        window = wait_for(lambda: accessible_window(app), 30, f"no accessible window under LANGUAGE={language}")
        check(window.name == "Intel 8080 CPU Registers", f"the window is called {window.name!r}")
        roles = children_by_role(window)
        field = roles[pyatspi.ROLE_TEXT]["B Register"]
        field.queryEditableText().setTextContents("00000101")
        expected = LANGUAGES[language]
        wait_for(lambda: field.description == expected["field"], 5,
                 f"B Register's hint under LANGUAGE={language} is {field.description!r}")
        radio = roles[pyatspi.ROLE_RADIO_BUTTON]["Increment B"]
        check(radio.description == expected["radio"],
              f"Increment B's hint under LANGUAGE={language} is {radio.description!r}")
        check({"RESET", "CLEAR", "Apply BC to Address"} <= set(roles[pyatspi.ROLE_PUSH_BUTTON]),
              f"the buttons are called {sorted(roles[pyatspi.ROLE_PUSH_BUTTON])}")

        # Right-click the field, then Down puts the focus on an entry of the menu.
        box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        menu = MenuWatch()
        try:
            subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + 5), str(box.y + 5), "click", "3",
                            "sleep", "0.5", "key", "Down"], env=env, check=True)
            items = wait_for(menu.entries, 10, f"no context menu under LANGUAGE={language}")
        finally:
            menu.stop()
        check(expected["menu"] <= items, f"the context menu under LANGUAGE={language} holds {sorted(items)}")
        subprocess.run(["xdotool", "key", "Escape"], env=env, check=True)
        print(f"LANGUAGE={language}: B Register's hint {field.description!r}; Increment B's "
              f"{radio.description!r}; the context menu {sorted(items)}")
    finally:
        app.terminate()
        printed = app.communicate()[1].strip()
    check(not printed, f"under LANGUAGE={language} the program printed: {printed}")


def main():
    program = sys.argv[1]
    server, runtime, env = start_accessible_display("translated-")
    processes = [server]
    try:
        processes.append(start_bus(env))
        for language in LANGUAGES:
            run_in(language, program, env)
    finally:
        stop_all(processes)
        shutil.rmtree(runtime, ignore_errors=True)

if __name__ == "__main__":
    main()
