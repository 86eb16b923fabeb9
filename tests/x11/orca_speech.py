#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader speaks while a student drives the real program from the
keyboard, and with the mouse for a Ctrl+click. Orca, speech-dispatcher and espeak-ng run as on
a Debian desktop, in an X server (Xvfb, with openbox), a D-Bus session and an accessibility
bus of the test's own; speech goes to ALSA's null device. What Orca spoke is the "SPEECH
OUTPUT" lines of its debug log.
Run it under dbus-run-session; --runs N repeats the whole of it and says how often it passed;
--language de runs the program, Orca and espeak-ng's voice in German."""

import argparse
import fcntl
import gettext
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import display as xdisplay

from kit.check import wait_for
from kit.keys import by_keycode
from kit.session import start_openbox, start_xvfb
from kit.window import find_window

HERE = os.path.dirname(os.path.abspath(__file__))
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")

# What the student does, and what Orca must and must not say in answer. Keys are xdotool's.
# Each step starts where the one before left the focus; with no radio button checked, Tab
# skips them all and Ctrl+Tab stops at every one. The tab order is the layout's.
TAB, CTRL_TAB = "Tab", "ctrl+Tab"
# A mouse action in place of a key: xdotool's words after the window, the point in the window's
# client area (the B register's field stands at 232, 184 in the layout, its text from 3 px in).
CTRL_CLICK_B_FIRST_DIGIT = ("mousemove", "--window", None, "238", "194", "keydown", "ctrl", "click", "1", "keyup", "ctrl")
# Keys in a list are pressed one after another quickly, as a user's double press: Orca keeps
# Insert, its modifier in the desktop layout, to itself, but passes it on once when it is
# pressed twice within its doubleClickTimeout of half a second.
INSERT_TWICE = ["Insert", "Insert"]
QUICKLY_MS = 150
STEPS = [
    ("first focus", [], ["B Register", "selected"], ["B_Register", "unselected"]),
    ("Tab into a field", [TAB], ["D Register", "selected"], ["unselected"]),
    ("Tab into a check box", [TAB] * 5, ["Mark beside B Register", "check box"], ["CheckBox"]),
    ("Ctrl+Tab reaches a radio button with none checked", [TAB] * 5 + [CTRL_TAB],
     ["Modify Register", "Modify B", "radio button", "1 of 6"], []),
    ("Space checks it", ["space"], ["selected"], []),
    ("Tab into a button", [TAB] * 8, ["Apply BC to Address", "button"], ["_"]),
    # The address lines and the pair are both at zeros: nothing changes, and Orca says so.
    ("Return on Apply_BC_to_Address", ["Return"], ["Address Lines already 0000000000000000"], []),
    ("Space on Increment_B", [CTRL_TAB] * 3 + ["space"],
     ["B Register 00000000 to 00000001, 0 to 1, hexadecimal 00 to 01, signed 1, octal 001, ASCII SOH"], []),
    ("Ctrl+Z undoes the increment", ["ctrl+z"],
     ["undid Increment, B Register 00000001 to 00000000, 1 to 0, hexadecimal 01 to 00, signed 0, octal 000, "
      "ASCII NUL"], []),
    ("Ctrl+Shift+Z redoes it", ["ctrl+shift+z"], ["redid Increment, B Register 00000000 to 00000001"], []),
    # Increment B took the check from Modify B: the radio buttons are one group.
    ("Return on Modify", [CTRL_TAB] * 3 + ["Return"], ["no register chosen to modify"], []),
    # The data lines show their selection while away (Tab passed through them above); RESET
    # replaces the one text that is not zeros, which is all that is said.
    ("Return on RESET", [TAB] * 4 + ["Return"], ["B Register 00000001 to 00000000"], ["unselected"]),
    ("Return on CLEAR", [TAB, "Return"], ["all 13 registers cleared"], []),
    ("Tab into an emptied field", [TAB], ["B Register", "empty"], []),
    ("Ctrl+Z undoes CLEAR", ["ctrl+z"], ["undid CLEAR, 13 registers back"], []),
    ("Ctrl+Shift+R reads the whole panel", ["ctrl+shift+r"],
     ["Address Lines: 0000000000000000, hexadecimal 0000, decimal 0, signed 0, octal 000000, "
      "split octal 000 000; Program Counter: ",
      "; B Register: 00000000, hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL; ",
      "; HL Register: 0000000000000000, hexadecimal 0000, decimal 0, signed 0, octal 000000, "
      "split octal 000 000"], []),
    ("Ctrl+Shift+C copies it", ["ctrl+shift+c"], ["all 13 registers copied"], []),
    ("Ctrl+Shift+V pastes it back, to no change", ["ctrl+shift+v"],
     ["nothing pasted: the registers already hold these texts"], []),
    ("Ctrl+Shift+V after typing puts the copy back", ["ctrl+a", "1", "ctrl+shift+v"],
     ["B Register 1 to 00000000"], []),
    # The field's own text is no panel text: refused, with the line and why.
    ("a bad paste says why", ["ctrl+a", "ctrl+c", "ctrl+shift+v"],
     ["line 1: no colon after a register's name"], []),
    ("Ctrl+F1 shows the field's hint", ["ctrl+F1"],
     ["B_Register: 0x00 = 0 signed 0, octal 000, ASCII NUL Ctrl+Z undoes the last change in the panel; Ctrl+F1 shows this hint. "
      "Typing inserts; Ins switches to overwriting. Ctrl+click on a digit flips its bit."], []),
    ("Ctrl+Plus twice zooms the panel", ["Escape", "ctrl+plus", "ctrl+plus"], ["zoom 150 %"], []),
    ("Ctrl+0 takes it back", ["ctrl+0"], ["zoom 100 %"], []),
    # The caret onto a digit of a register's eight says the bit, after the digit itself.
    ("an arrow key in B says the bit", ["End", "Home", "Right", "Right"], ["bit 5"], []),
    # Orca's own commands keep working in the window: Orca+T says the time ("23:18:53").
    ("Insert+T is Orca's", ["Insert+t"], [":"], ["overwrite"]),
    ("a lone Insert stays Orca's", ["Insert"], [], ["overwrite"]),
    ("typing says no bit", ["1"], [], ["bit"]),
    ("Backspace says no bit", ["BackSpace"], [], ["bit"]),
    # Orca 48 and later echo each press of Insert as "insert", the word the program says for
    # inserting again: which way typing goes is heard from the hint.
    ("Insert twice switches to overwriting", [INSERT_TWICE], ["overwrite"], []),
    ("the hint says it overwrites", ["ctrl+F1"], ["Typing overwrites"], ["Typing inserts"]),
    # The digit typed over is replaced as one edit, no selection said.
    ("typing over a bit says no bit", ["Escape", "1"], [], ["bit", "selected"]),
    ("Insert twice switches back", [INSERT_TWICE], [], ["overwrite"]),
    ("the hint says it inserts", ["ctrl+F1"], ["Typing inserts"], ["Typing overwrites"]),
    # B holds 00100000 now; Ctrl+click on its first digit, a few pixels into the field.
    ("Ctrl+click flips a bit", ["Escape", CTRL_CLICK_B_FIRST_DIGIT], ["B Register bit 7 set, 10100000, 160"], []),
    ("Ctrl+Z undoes the flip", ["ctrl+z"], ["undid flip of bit 7, B Register 10100000 to 00100000"], []),
]

# A German student's first steps, to Increment B, and what the program says in German; the
# layout's names ("B Register", "Apply BC to Address") are the same in every language.
GERMAN_STEPS = [
    ("first focus", [], ["B Register"], ["B_Register"]),
    ("Tab into a check box", [TAB] * 6, ["Markierung neben B Register"], ["Mark beside"]),
    ("Ctrl+Tab reaches a radio button with none checked", [TAB] * 5 + [CTRL_TAB], ["Modify B", "1 von 6"], ["of"]),
    ("Space checks it", ["space"], [], []),
    ("Tab into a button", [TAB] * 8, ["Apply BC to Address"], []),
    ("Return on Apply_BC_to_Address", ["Return"], ["Address Lines schon 0000000000000000"], ["already"]),
    ("Space on Increment_B", [CTRL_TAB] * 3 + ["space"],
     ["B Register von 00000000 auf 00000001, von 0 auf 1, hexadezimal von 00 auf 01, vorzeichenbehaftet 1, "
      "oktal 001, ASCII SOH"], ["hexadecimal", "signed"]),
    ("Ctrl+Z undoes the increment", ["ctrl+z"],
     ["Inkrementieren rückgängig gemacht, B Register von 00000001 auf 00000000"], ["undid"]),
    ("Ctrl+Plus zooms the panel", ["ctrl+plus"], ["Zoom 125 %"], []),
]
LANGUAGES = {
    "en": {"steps": STEPS, "env": {}},
    "de": {"steps": GERMAN_STEPS, "env": {"LANGUAGE": "de", "LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"}},
}
# Orca's log names the language it asks speech-dispatcher for: "SD rate 2, …, language de-de".
VOICE_LANGUAGE = re.compile(r"\bSD rate .*, language (\S+)")


def write_settings(home, language):
    """A desktop user's own settings: speech into ALSA's null device in the user's language,
    Orca's preferences."""
    with open(os.path.join(home, ".asoundrc"), "w") as asound:
        asound.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    speechd = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(speechd)
    with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "alsa"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                   'DefaultModule espeak-ng\n'
                   f'DefaultLanguage "{language}"\n')
    prefs = os.path.join(home, "orca")
    os.makedirs(prefs)
    shutil.copy(os.path.join(HERE, "orca", "orca-customizations.py"), prefs)
    return prefs


class Orca:
    def __init__(self, env, prefs, log, language):
        self.log = log
        self.read = 0
        self.process = subprocess.Popen(
            ["orca", "--user-prefs", prefs, "--debug-file", log], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Orca greets in its user's language, from its own translations.
        greeting = gettext.translation("orca", languages=[language], fallback=True).gettext("Screen reader on.")
        wait_for(lambda: greeting in self.spoken(consume=False), 60, "Orca did not start")
        self.spoken()

    def voice_languages(self):
        """The languages Orca asked speech-dispatcher to speak in."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return sorted({m.group(1) for m in map(VOICE_LANGUAGE.search, log) if m})

    def spoken(self, consume=True):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        said = [m.group(1) for m in map(SPOKEN.search, lines[self.read:]) if m]
        if consume:
            self.read = len(lines)
        return said

    def settle(self, quiet=1.2, longest=8.0):
        """What Orca said until it has been quiet for a while."""
        said, last, start = [], time.monotonic(), time.monotonic()
        while time.monotonic() - start < longest:
            new = self.spoken()
            if new:
                said += new
                last = time.monotonic()
            elif said and time.monotonic() - last > quiet:
                break
            elif not said and time.monotonic() - start > 3 * quiet:
                break
            time.sleep(0.1)
        return said

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def run(program, language, verbose):
    home = tempfile.mkdtemp(prefix="orca-test-")
    server = None
    helpers = []
    try:
        prefs = write_settings(home, language)
        steps = LANGUAGES[language]["steps"]
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        server, display = start_xvfb()
        env = dict(os.environ, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"), **LANGUAGES[language]["env"])
        for variable in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
            env.pop(variable, None)
        # As Debian's Xsession does: the services the bus starts (the accessibility bus and its
        # registry among them) learn the display. Orca 48 and later make the Insert they pass
        # on through the registry, which without a display makes none.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY"], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        conn = xdisplay.Display(display)
        helpers.append(start_openbox(env, conn))
        orca = Orca(env, prefs, os.path.join(home, "orca.log"), language)
        helpers.append(orca)
        app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        helpers.append(app)

        def xdotool(*args):
            return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout

        window = find_window(conn, timeout=30)
        xdotool("windowactivate", "--sync", str(window.id))

        failures = []
        for name, keys, wanted, unwanted in steps:
            for key in keys:
                if isinstance(key, tuple):
                    xdotool(*(str(window.id) if word is None else word for word in key))
                elif isinstance(key, list):
                    xdotool("key", "--clearmodifiers", "--delay", str(QUICKLY_MS), *by_keycode(display, key))
                else:
                    xdotool("key", "--clearmodifiers", *by_keycode(display, [key]))
                time.sleep(0.3)
            said = orca.settle()
            heard = " | ".join(said)
            missing = [w for w in wanted if w not in heard]
            spurious = [u for u in unwanted if u in heard]
            if verbose or missing or spurious:
                print(f"{name}: Orca said {heard!r}")
            if missing or spurious:
                failures.append(f"{name}: missing {missing}, unwanted {spurious}")
        voices = orca.voice_languages()
        if verbose:
            print(f"speech-dispatcher asked for: {', '.join(voices)}")
        # The English run keeps the machine's default voice; another language asks for its own.
        if language != "en" and (not voices or any(not voice.startswith(language) for voice in voices)):
            failures.append(f"speech in {voices}, not {language}")
        return failures
    finally:
        for helper in reversed(helpers):
            if isinstance(helper, Orca):
                helper.stop()
            elif helper.poll() is None:
                helper.terminate()
                helper.wait()
        subprocess.run(["pkill", "-f", f"speech-dispatcher.*{home}"], check=False)
        if server:
            server.terminate()
            server.wait()
        if os.environ.get("ORCA_LOG_COPY") and os.path.exists(os.path.join(home, "orca.log")):
            shutil.copy(os.path.join(home, "orca.log"), os.environ["ORCA_LOG_COPY"])
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--language", choices=sorted(LANGUAGES), default="en")
    args = parser.parse_args()
    for tool in ("orca", "xdotool", "openbox", "speech-dispatcher"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is missing: the set-up installs it")
    # Orca starts only where no other Orca of the same user runs, and --replace would kill that
    # one, a user's own screen reader among them. So the test's Orcas take turns (another run
    # of the suite on the machine waits here), and beside any other Orca the test says so.
    # In /tmp itself, not the suite's temporary folder: every suite on the machine takes it.
    with open(f"/tmp/i8080-orca-{os.getuid()}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                capture_output=True, text=True).stdout.split()
        if others:
            raise SystemExit(f"another Orca of this user runs (pid {', '.join(others)}): "
                             "the test's Orca cannot start beside it")
        passed = run_all(args)
    print(f"Orca: {passed} of {args.runs} runs heard everything")
    if passed != args.runs:
        sys.exit(1)


def run_all(args):
    passed = 0
    for number in range(1, args.runs + 1):
        failures = run(args.program, args.language, verbose=number == 1)
        if failures:
            print(f"run {number}: " + "; ".join(failures))
        else:
            passed += 1
    return passed


if __name__ == "__main__":
    main()
