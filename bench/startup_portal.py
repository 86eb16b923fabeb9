#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up to the window shown with the settings portal answering prefer-dark, against the
same start that asks no portal (a style chosen by the user, `QT_STYLE_OVERRIDE=Fusion`, the
style it has anyway), on the same session bus with the same accessibility bus; then with the
portal stopped, so that it owns its name but never answers. Alternately in one X server.
Prints JSON."""

import json
import os
import pathlib
import signal
import statistics
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "x11"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from Xlib import display  # noqa: E402

from color_scheme_portal import Desktop  # noqa: E402
from startup import one_start  # noqa: E402
from kit.session import stop_all  # noqa: E402

def portal_processes(runtime):
    """The portal's processes of this desktop alone: those whose environment names its runtime folder."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline, open(f"/proc/{pid}/environ", "rb") as environ:
                if b"xdg-desktop-portal" in cmdline.read() and runtime.encode() in environ.read():
                    found.append(int(pid))
        except OSError:
            continue
    return found


def main():
    program, runs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 15
    desktop = Desktop(program)
    stopped = []
    try:
        desktop.set_scheme("prefer-dark")
        if "uint32 1" not in desktop.portal_reads():
            raise SystemExit("the portal does not answer prefer-dark")
        # Timed to the client's own map, which a window manager's frame would hide.
        for process in list(desktop.processes):
            if process.args == ["openbox"]:
                stop_all([process])
                desktop.processes.remove(process)
        conn = display.Display(desktop.env["DISPLAY"])
        asking = desktop.env
        not_asking = dict(desktop.env, QT_STYLE_OVERRIDE="Fusion")

        def alternate(kinds):
            for env in kinds.values():
                one_start(conn, program, env)  # warm the caches
            samples = {kind: [] for kind in kinds}
            for _ in range(runs):
                for kind, env in kinds.items():
                    samples[kind].append(one_start(conn, program, env)[0] * 1000)
            return {kind: statistics.median(times) for kind, times in samples.items()}

        answering = alternate({"portal": asking, "no portal asked": not_asking})
        stopped = portal_processes(desktop.env["XDG_RUNTIME_DIR"])
        for pid in stopped:
            os.kill(pid, signal.SIGSTOP)
        silent = alternate({"silent portal": asking, "no portal asked": not_asking})
        summary = {
            "runs": runs,
            "portal_ms": answering["portal"],
            "no_portal_ms": answering["no portal asked"],
            "portal_ratio": answering["portal"] / answering["no portal asked"],
            "silent_portal_ms": silent["silent portal"],
            "no_portal_beside_silent_ms": silent["no portal asked"],
            "silent_delay_ms": silent["silent portal"] - silent["no portal asked"],
        }
        json.dump(summary, sys.stdout, indent=2)
        print()
    finally:
        for pid in stopped:
            try:
                os.kill(pid, signal.SIGCONT)
            except ProcessLookupError:
                pass
        desktop.close()


if __name__ == "__main__":
    main()
