#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up to the window shown, and peak memory, of the panel against the baseline window,
run alternately in one X server so that both see the same machine; then, under openbox,
start-up to the first frame on screen at the place where it stays. Prints JSON."""

import json
import os
import statistics
import subprocess
import sys
import time
import pathlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "x11"))

from Xlib import X, display  # noqa: E402

from kit.session import start_xvfb  # noqa: E402
from kit.window import TITLE  # noqa: E402
from window_managers import MANAGERS, Session, Start  # noqa: E402


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def one_start(conn, program, env):
    root = conn.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    conn.sync()
    while conn.pending_events():
        conn.next_event()
    started = time.perf_counter()
    process = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
    shown = None
    deadline = started + 30
    while shown is None and time.perf_counter() < deadline:
        event = conn.next_event()
        if event.type == X.MapNotify:
            name = event.window.get_wm_name()
            if name == TITLE:
                shown = time.perf_counter() - started
    time.sleep(0.5)  # the first paints, which reach the memory peak
    peak = peak_memory_kib(process.pid)
    process.terminate()
    process.wait()
    if shown is None:
        raise RuntimeError(f"{program} showed no window")
    return shown, peak


def placement_times(program, baseline, runs):
    """Seconds to the window shown at its final place under openbox, for each start."""
    openbox = next(manager for manager in MANAGERS if manager.name == "openbox")
    session = Session(openbox)
    times = {"program": [], "baseline": []}
    try:
        for _ in range(runs):
            for kind, command in (("program", program), ("baseline", baseline)):
                start = Start(session, command, (0, 0))
                try:
                    start.settle()
                    times[kind].append(start.time_to_final_place())
                finally:
                    start.abandon()
    finally:
        session.close()
    return times


def main():
    program, baseline, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 15
    server, name = start_xvfb()
    runtime = os.path.join("/tmp", f"bench-runtime-{os.getpid()}")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env = dict(os.environ, DISPLAY=name, XDG_RUNTIME_DIR=runtime)
    env.pop("QT_QPA_PLATFORM", None)
    results = {"program": [], "baseline": []}
    try:
        conn = display.Display(name)
        one_start(conn, program, env)  # warm the caches for both
        one_start(conn, baseline, env)
        for _ in range(runs):
            results["program"].append(one_start(conn, program, env))
            results["baseline"].append(one_start(conn, baseline, env))
    finally:
        server.terminate()
        server.wait()
    placed = placement_times(program, baseline, runs)
    summary = {}
    for kind, samples in results.items():
        summary[kind] = {"startup_ms": statistics.median(s for s, _ in samples) * 1000,
                         "placed_ms": statistics.median(placed[kind]) * 1000,
                         "peak_kib": statistics.median(p for _, p in samples), "runs": len(samples)}
    json.dump(summary, sys.stdout, indent=2)
    print()


if __name__ == "__main__":
    main()
