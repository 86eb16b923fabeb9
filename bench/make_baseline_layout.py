#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the baseline window's table of controls from the panel's Qt Designer layout:
the same seventy controls at the same places, as stock Qt widgets."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "x11"))

from kit.layout import controls  # noqa: E402

STOCK = {"TLabel": "QLabel", "TEdit": "QLineEdit", "TCheckBox": "QCheckBox",
         "TRadioGroup": "QGroupBox", "TRadioButton": "QRadioButton", "TButton": "QPushButton"}


def main():
    source, target = sys.argv[1], sys.argv[2]
    rows = [f'    {{"{STOCK[control.kind]}", {control.x}, {control.y}, {control.width}, {control.height}, '
            f'"{control.caption}"}},' for control in controls(source) if control.inside is None]
    with open(target, "w", encoding="utf-8") as out:
        out.write("// Made from panel/Unit1.ui by make_baseline_layout.py.\n#pragma once\n\n")
        out.write("struct BaselineControl\n{\n    const char *kind;\n    int x, y, width, height;\n"
                  "    const char *text;\n};\n\n")
        out.write("constexpr BaselineControl baselineControls[] = {\n" + "\n".join(rows) + "\n};\n")


if __name__ == "__main__":
    main()
