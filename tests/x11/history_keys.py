#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The panel's history and its keys from real X input: xdotool types and clicks into the real
program in Xvfb under openbox, xclip reads what the program puts on the clipboard.

Types into two fields, clicks CLEAR, presses Ctrl+Z with the focus on the CLEAR button and
reads the whole panel back with Ctrl+Shift+C; copies the panel with Ctrl+Shift+C into xclip,
clicks CLEAR and pastes it back from xclip with Ctrl+Shift+V, and pastes a text naming no
register, which changes nothing and shows why; shows a field's hint with Ctrl+F1 and hides it
with Escape. With --screenshot FILE it also saves the window just after Increment B, its
flipped bits marked, as a PNG."""

import argparse
import json
import os
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
import zlib

from Xlib import X, display

from real_window import OUTER, find_window, outer_rectangle
from xkeys import by_keycode
from xsession import start_xvfb, stop_all, wait_for


def control_places(layout):
    """Each control's rectangle in the client area, by name, from the stored layout."""
    places = {}

    def walk(widget, dx, dy):
        for child in widget.findall("widget"):
            rect = child.find("property[@name='geometry']/rect")
            x, y = dx, dy
            if rect is not None:
                x += int(rect.find("x").text)
                y += int(rect.find("y").text)
                places[child.get("name")] = (x, y, int(rect.find("width").text), int(rect.find("height").text))
            walk(child, x, y)

    walk(ElementTree.parse(layout).getroot().find("widget"), 0, 0)
    return places


class Session:
    def __init__(self, program, layout):
        self.processes = []
        server, self.name = start_xvfb()
        self.processes.append(server)
        self.env = dict(os.environ, DISPLAY=self.name)
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            self.env.pop(variable, None)
        self.conn = display.Display(self.name)
        self.processes.append(subprocess.Popen(["openbox"], env=self.env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: self.conn.screen().root.get_full_property(
            self.conn.intern_atom("_NET_SUPPORTING_WM_CHECK"), X.AnyPropertyType), 10,
            "the window manager did not start")
        self.app = subprocess.Popen([program], env=self.env, stderr=subprocess.PIPE)
        self.processes.append(self.app)
        self.window = find_window(self.conn)
        wait_for(lambda: outer_rectangle(self.conn, self.window) == OUTER, 10, "the window never took its place")
        self.places = control_places(layout)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True)

    def keys(self, *keys):
        self.xdotool("key", "--clearmodifiers", "--delay", "60", *by_keycode(self.env["DISPLAY"], keys))

    def type(self, text):
        self.xdotool("type", "--delay", "60", text)

    def click(self, control):
        x, y, width, height = self.places[control]
        origin = self.window.translate_coords(self.conn.screen().root, 0, 0)
        self.xdotool("mousemove", "--sync", str(-origin.x + x + width // 2), str(-origin.y + y + height // 2),
                     "click", "1")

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
        tooltip = self.conn.intern_atom("_NET_WM_WINDOW_TYPE_TOOLTIP")
        kind = self.conn.intern_atom("_NET_WM_WINDOW_TYPE")
        for window in self.conn.screen().root.query_tree().children:
            try:
                types = window.get_full_property(kind, X.AnyPropertyType)
                if types and tooltip in types.value and window.get_attributes().map_state == X.IsViewable:
                    return True
            except Exception:  # gone while we looked
                continue
        return False

    def screenshot(self, path):
        geometry = self.window.get_geometry()
        image = self.window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        write_png(path, geometry.width, geometry.height, image.data)

    def close(self):
        stop_all(self.processes)
        errors = self.app.stderr.read().decode(errors="replace")
        if errors:
            sys.stderr.write(errors)


def write_png(path, width, height, bgrx):
    """32-bit BGRX pixels from the X server as an RGB PNG."""
    rows = b"".join(
        b"\0" + bytes(value for pixel in range(width)
                      for value in reversed(bgrx[(row * width + pixel) * 4:(row * width + pixel) * 4 + 3]))
        for row in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def check(condition, message):
    print(("ok: " if condition else "FAILED: ") + message)
    if not condition:
        raise AssertionError(message)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("layout")
    parser.add_argument("--screenshot")
    arguments = parser.parse_args()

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
        wait_for(session.tooltip_shown, 10, "Ctrl+F1 showed no hint")
        print("ok: Ctrl+F1 showed the hint of the BC register")
        session.keys("Escape")
        wait_for(lambda: not session.tooltip_shown(), 10, "Escape did not hide the hint")
        print("ok: Escape hid it")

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
