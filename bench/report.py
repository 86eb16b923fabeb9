#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the tables from the command benchmarks (Google Benchmark JSON), the start-up
measurements (startup.py JSON), the editing figures (bench_editing JSON), the history's
(bench_history JSON) and the bits' (bench_bits JSON): each figure as a
ratio to its floor or baseline."""

import json
import sys

SIZES = {0: "start texts", 1024: "1 KiB", 65536: "64 KiB", 1048576: "1 MiB"}
GOAL = 1.10


def medians(path):
    with open(path) as source:
        data = json.load(source)
    found = {}
    for run in data["benchmarks"]:
        if run.get("aggregate_name") != "median":
            continue
        command, kind, size = run["run_name"].split("/")[:3]
        found[(command, kind, int(size))] = run["real_time"]  # microseconds
    return found, data.get("context", {})


def main():
    commands, context = medians(sys.argv[1])
    with open(sys.argv[2]) as source:
        startup = json.load(source)

    print(f"Machine: {context.get('num_cpus', '?')} CPUs at {context.get('mhz_per_cpu', '?')} MHz, "
          f"offscreen Qt platform for the commands, Xvfb for start-up; medians of "
          f"{startup['program']['runs']} starts and of 5 benchmark repetitions.\n")
    print("| command | text | program (µs) | floor (µs) | ratio |")
    print("|---|---|---:|---:|---:|")
    missed = []
    for command in dict.fromkeys(name for name, _, _ in commands):
        for size, label in SIZES.items():
            program = commands.get((command, "program", size))
            floor = commands.get((command, "floor", size))
            if program is None or floor is None:
                continue
            if floor < 0.05:  # no setText at all: a text that is no number is left alone
                print(f"| {command} | {label} | {program:.2f} | none | - |")
                continue
            ratio = program / floor
            if ratio > GOAL:
                missed.append(f"{command} on {label}: {ratio:.2f}")
            print(f"| {command} | {label} | {program:.2f} | {floor:.2f} | {ratio:.2f} |")

    print("\n| start-up | program | baseline | ratio |")
    print("|---|---:|---:|---:|")
    p, b = startup["program"], startup["baseline"]
    for key, label, unit in (("startup_ms", "to the window shown", "ms"),
                             ("placed_ms", "to the first frame at its final place (openbox)", "ms"),
                             ("peak_kib", "peak memory", "KiB")):
        ratio = p[key] / b[key]
        if ratio > GOAL:
            missed.append(f"{label}: {ratio:.2f}")
        print(f"| {label} | {p[key]:.1f} {unit} | {b[key]:.1f} {unit} | {ratio:.2f} |")

    with open(sys.argv[3]) as source:
        editing = json.load(source)["rows"]
    print("\n| field text | keystroke to repaint: program | stock QLineEdit | ratio "
          "| idle CPU, caret stopped: program | stock QLineEdit |")
    print("|---|---:|---:|---:|---:|---:|")
    for row in editing:
        label = {16: "16 B"}.get(row["size"]) or SIZES[row["size"]]
        ratio = row["program_keystroke_ms"] / row["stock_keystroke_ms"]
        if ratio > GOAL:
            missed.append(f"keystroke on {label}: {ratio:.2f}")
        print(f"| {label} | {row['program_keystroke_ms']:.3f} ms | {row['stock_keystroke_ms']:.3f} ms | {ratio:.2f} "
              f"| {row['program_idle_cpu']:.1f} % | {row['stock_idle_cpu']:.1f} % |")

    with open(sys.argv[4]) as source:
        history = json.load(source)
    print("\n| the panel's history | program | against | ratio | goal |")
    print("|---|---:|---:|---:|---|")
    rows = [
        ("keystroke to repaint, with the history / without", history["keystroke_with_ms"],
         history["keystroke_without_ms"], "ms", 1.05),
        ("undo of RESET, 13 × 1 MiB / plain RESET", history["huge_undo_ms"], history["huge_reset_ms"], "ms", 2.0),
        ("redo of RESET, 13 × 1 MiB / plain RESET", history["huge_redo_ms"], history["huge_reset_ms"], "ms", 2.0),
        ("undo of RESET, 13 × 1 MiB / the same texts into bare QLineEdits", history["huge_undo_ms"],
         history["huge_floor_ms"], "ms", GOAL),
    ]
    for label, program, against, unit, goal in rows:
        ratio = program / against
        if ratio > goal:
            missed.append(f"{label}: {ratio:.2f}")
        print(f"| {label} | {program:.3f} {unit} | {against:.3f} {unit} | {ratio:.2f} | {goal:.2f} |")
    for key, label in (("huge_undo_ms", "undo of RESET, 13 × 1 MiB"), ("huge_redo_ms", "redo of RESET, 13 × 1 MiB")):
        if history[key] >= 50:
            missed.append(f"{label}: {history[key]:.0f} ms, not under 50 ms")
    heap = history["heap_after_1000_steps"]
    print(f"| heap after 1000 steps over the start texts | {heap / 1024:.1f} KiB more | "
          f"{history['held_after_1000_steps'] / 1024:.1f} KiB counted by the history | - | under 1024 KiB |")
    if heap >= 1 << 20:
        missed.append(f"heap after 1000 steps: {heap / 1024:.0f} KiB")

    with open(sys.argv[5]) as source:
        bits = json.load(source)
    print("\n| the bits | program | against | ratio | goal |")
    print("|---|---:|---:|---:|---|")
    for label, program, against, unit, goal in (
            ("keystroke to repaint, with the bit under the caret and the nibbles' gaps / without",
             bits["keystroke_with_bits_ms"], bits["keystroke_without_bits_ms"], "ms", 1.05),
            ("overwriting keystroke to repaint, with the bits / without", bits["overwrite_with_bits_ms"],
             bits["overwrite_without_bits_ms"], "ms", 1.05),
            ("Ctrl+Shift+V of 13 fields / 13 bare setText", bits["panel_paste_us"], bits["thirteen_settext_us"],
             "µs", 2.0),
            ("Ctrl+Shift+V of 13 fields without the bits / 13 bare setText", bits["panel_paste_without_bits_us"],
             bits["thirteen_settext_us"], "µs", 2.0)):
        ratio = program / against
        if ratio > goal:
            missed.append(f"{label}: {ratio:.2f}")
        print(f"| {label} | {program:.3f} {unit} | {against:.3f} {unit} | {ratio:.2f} | {goal:.2f} |")

    print("\nGoal: every ratio within %.2f." % GOAL + (" Missed: " + "; ".join(missed) if missed else " All met."))


if __name__ == "__main__":
    main()
