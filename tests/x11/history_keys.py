#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The panel's history and its keys from real X input: xdotool types and clicks into the real
program in Xvfb under openbox, xclip reads what the program puts on the clipboard.

Types into two fields, clicks CLEAR, presses Ctrl+Z with the focus on the CLEAR button and
reads the whole panel back with Ctrl+Shift+C; copies the panel with Ctrl+Shift+C into xclip,
clicks CLEAR and pastes it back from xclip with Ctrl+Shift+V, and pastes a text naming no
register, which changes nothing and shows why; shows a field's hint with Ctrl+F1 and hides it
with Escape, and shows it again with the mouse resting where it comes up; Ctrl+clicks bit 3 of the B register, twice, and undoes the second. With --screenshot FILE it also saves the window just after Increment B, its
flipped bits marked, as a PNG."""

import json
import os
import subprocess
import sys
import time

from Xlib import display

from kit.command_line import parse_arguments
from kit.check import check, wait_for
from kit.keys import by_keycode
from kit.layout import control_places
from kit.picture import Frame
from kit.session import start_openbox, start_xvfb, stop_all
from kit.window import OUTER, client_rectangle, find_window, outer_rectangle, tooltip_rectangle, tooltip_shown

# Qt hides a hint this long after the mouse leaves what it was shown for.
HOVER_TIP_HIDE_DELAY = 0.3
# Qt takes two clicks this close together for a double click (its default, which no setting of
# this session changes); a double click into a field selects all its digits.
DOUBLE_CLICK_INTERVAL = 0.4


class Session:
    def __init__(self, program, layout):
        self.processes = []
        server, self.name = start_xvfb()
        self.processes.append(server)
        self.env = dict(os.environ, DISPLAY=self.name)
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            self.env.pop(variable, None)
        self.conn = display.Display(self.name)
        self.processes.append(start_openbox(self.env, self.conn))
        self.app = subprocess.Popen([program], env=self.env, stderr=subprocess.PIPE)
        self.processes.append(self.app)
        self.window = find_window(self.conn)
        wait_for(lambda: outer_rectangle(self.conn, self.window) == OUTER, 10, "the window never took its place")
        self.places = control_places(layout)
        self.last_probe = 0.0

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True)

    def move_pointer(self, x, y, *then):
        """Moves the pointer to x, y and waits until it is there, then runs xdotool's commands
        then. xdotool's --sync waits for the pointer to move, and for one already there that
        is its own timeout, 15 s."""
        pointer = self.conn.screen().root.query_pointer()
        sync = [] if (pointer.root_x, pointer.root_y) == (int(x), int(y)) else ["--sync"]
        self.xdotool("mousemove", *sync, x, y, *then)

    def keys(self, *keys):
        self.xdotool("key", "--clearmodifiers", "--delay", "60", *by_keycode(self.env["DISPLAY"], keys))

    def type(self, text):
        self.xdotool("type", "--delay", "60", text)

    def click(self, control):
        x, y, width, height = self.places[control]
        left, top = client_rectangle(self.conn, self.window)[:2]
        self.move_pointer(str(left + x + width // 2), str(top + y + height // 2), "click", "1")

    def point(self, control, dx):
        """A point of a control's middle row, dx pixels from its left, in the root window."""
        x, y, width, height = self.places[control]
        origin = self.window.translate_coords(self.conn.screen().root, 0, 0)
        return str(-origin.x + x + dx), str(-origin.y + y + height // 2)

    def caret_after_click(self, control, dx, name):
        """Where a plain click dx pixels into the field puts the caret: an x typed there and
        read back, then taken out again. Each click comes past the double-click interval of
        the one before, so that none selects the digits."""
        time.sleep(max(0.0, self.last_probe + DOUBLE_CLICK_INTERVAL + 0.1 - time.monotonic()))
        self.move_pointer(*self.point(control, dx), "click", "1")
        self.last_probe = time.monotonic()
        self.type("x")
        caret = self.panel()[name].index("x")
        self.keys("BackSpace")
        return caret

    def inside_digit(self, control, name, index):
        """A pixel inside the digit at index: the caret goes to the right of it from the middle
        of the digit on, found by halving."""
        low, high = 0, self.places[control][2] - 1
        while low < high:
            middle = (low + high) // 2
            if self.caret_after_click(control, middle, name) > index:
                high = middle
            else:
                low = middle + 1
        return low - 1

    def ctrl_click(self, control, dx):
        self.move_pointer(*self.point(control, dx), "keydown", "ctrl", "click", "1", "keyup", "ctrl")

    def clipboard(self):
        done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env,
                              capture_output=True, timeout=10)
        return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else ""

    def hold_clipboard(self, text):
        """Puts text on the clipboard, held by xclip until another program takes the clipboard."""
        holder = subprocess.Popen(["xclip", "-i", "-quiet", "-selection", "clipboard"], env=self.env,
                                  stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(holder)
        holder.stdin.write(text.encode("utf-8"))
        holder.stdin.close()
        wait_for(lambda: self.clipboard() == text, 10, "xclip did not take the clipboard")
        return holder

    def let_go(self, holder):
        holder.wait(timeout=10)
        self.processes.remove(holder)

    def copied(self):
        """The panel text Ctrl+Shift+C puts on the clipboard, once the program has answered."""
        holder = self.hold_clipboard("")
        self.keys("ctrl+shift+c")
        text = wait_for(lambda: self.clipboard(), 10, "Ctrl+Shift+C put nothing on the clipboard")
        self.let_go(holder)
        return text

    def panel(self):
        """The thirteen texts by name, read from what Ctrl+Shift+C copies: a line a field, its
        text a JSON string after the name, the readings after it left out."""
        texts = {}
        for line in self.copied().split("\n")[:-1]:
            name, rest = line.split(": ", 1)
            texts[name], _ = json.JSONDecoder().raw_decode(rest)
        return texts

    def tooltip_shown(self):
        return tooltip_shown(self.conn)

    def tooltip_rectangle(self):
        return tooltip_rectangle(self.conn)

    def screenshot(self, path):
        Frame(self.window).save(path)

    def close(self):
        stop_all(self.processes)
        errors = self.app.stderr.read().decode(errors="replace")
        if errors:
            sys.stderr.write(errors)


def main():
    arguments = parse_arguments("program", "layout")

    session = Session(arguments.program, arguments.layout)
    try:
        # The first focus is the B register, its text selected: typing replaces it.
        session.type("1010")
        session.keys("Tab")
        session.type("11")
        typed = session.panel()
        print(f"typed: B {typed['B Register']!r}, D {typed['D Register']!r}")
        check(typed["B Register"] == "1010" and typed["D Register"] == "11", "what was typed is in the fields")

        session.click("CLEAR")
        cleared = session.panel()
        check(set(cleared.values()) == {""} and len(cleared) == 13, "CLEAR emptied all 13 fields")

        session.keys("ctrl+z")
        back = session.panel()
        print("after Ctrl+Z on CLEAR: " + "; ".join(f"{name}: {text}" for name, text in back.items()))
        check(back == typed, "Ctrl+Z with the focus on CLEAR brought every field back")
        session.keys("ctrl+shift+z")
        check(set(session.panel().values()) == {""}, "Ctrl+Shift+Z cleared them again")
        session.keys("ctrl+z")

        # Texts that a line a field would lose without its quotes, then the panel out and back.
        session.click("nmeDATA")
        session.keys("ctrl+a")
        session.type("empty")
        session.click("nmeCreg")
        session.keys("ctrl+a")
        session.type('say "hi", hexadecimal 0F \\n')
        session.click("nmeACC")
        session.keys("ctrl+a", "BackSpace")
        before = session.panel()
        print(f"before CLEAR: Data Lines {before['Data Lines']!r}, C {before['C Register']!r}, "
              f"Accumulator {before['Accumulator']!r}")
        check(before["Data Lines"] == "empty" and before["C Register"] == 'say "hi", hexadecimal 0F \\n'
              and before["Accumulator"] == "", "the typed texts are in the fields")
        copied = session.copied()
        session.click("CLEAR")
        holder = session.hold_clipboard(copied)
        session.keys("ctrl+shift+v")
        after = session.panel()
        session.let_go(holder)
        check(after == before, "Ctrl+Shift+V from xclip put every field back as Ctrl+Shift+C copied it")

        holder = session.hold_clipboard('B Register: "1"\nQ: "1"\n')
        session.keys("ctrl+shift+v")
        wait_for(session.tooltip_shown, 10, "a bad paste showed no reason")
        print("ok: a paste naming register Q showed why it was refused")
        check(session.panel() == before, "a bad paste changed nothing")
        session.let_go(holder)
        session.click("nmeBCreg")
        wait_for(lambda: not session.tooltip_shown(), 10, "a click did not hide the reason")

        session.keys("ctrl+F1")
        x, y, width, height = wait_for(session.tooltip_rectangle, 10, "Ctrl+F1 showed no hint")
        print("ok: Ctrl+F1 showed the hint of the BC register")
        session.keys("Escape")
        wait_for(lambda: not session.tooltip_shown(), 10, "Escape did not hide the hint")
        print("ok: Escape hid it")
        # The mouse resting where the hint comes up: the hint stays, as it does elsewhere.
        session.move_pointer(str(x + width // 2), str(y + height // 2))
        session.keys("ctrl+F1")
        wait_for(session.tooltip_shown, 10, "Ctrl+F1 under the mouse showed no hint")
        time.sleep(HOVER_TIP_HIDE_DELAY * 4)
        check(session.tooltip_shown(), "the hint stayed with the mouse resting under it")
        session.keys("Escape")
        wait_for(lambda: not session.tooltip_shown(), 10, "Escape did not hide the hint under the mouse")

        # Ctrl+click on bit 3 of the B register turns it over, as one step.
        session.click("nmeBreg")
        session.keys("ctrl+a")
        session.type("00000000")
        dx = session.inside_digit("nmeBreg", "B Register", 4)
        found = session.panel()["B Register"]
        check(found == "00000000", f"finding the digit left the B register as it was ({found!r})")
        session.ctrl_click("nmeBreg", dx)
        flipped = session.panel()["B Register"]
        print(f"Ctrl+click {dx} px into the B register: {flipped!r}")
        check(flipped == "00001000", "Ctrl+click on bit 3 of B set it")
        session.ctrl_click("nmeBreg", dx)
        check(session.panel()["B Register"] == "00000000", "a second Ctrl+click cleared it again")
        session.keys("ctrl+z")
        check(session.panel()["B Register"] == "00001000", "Ctrl+Z undid the second flip whole")

        if arguments.screenshot:
            session.click("nmeBreg")
            session.keys("ctrl+a")
            session.type("00001111")
            session.click("btnIncB")
            stepped = wait_for(lambda: session.panel()["B Register"] == "00010000", 10,
                               "Increment B did not step the register")
            session.xdotool("mousemove", "0", "0")
            session.screenshot(arguments.screenshot)
            print(f"screenshot after Increment B saved to {arguments.screenshot} ({stepped})")
    finally:
        session.close()


if __name__ == "__main__":
    main()
