#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""lupdate, run over the program's sources into copies of the .ts files, changes nothing in
them: no word of the sources is missing from a translation and none is left over. And every
message of every .ts file is translated: none unfinished, none without its text.

Usage: translations_current.py LUPDATE "OPTION;..." "TS_FILE;..." SOURCE..."""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def unfinished(ts_file):
    """The source texts of the messages of a .ts file that lack a finished translation."""
    found = []
    for message in ElementTree.parse(ts_file).iter("message"):
        translation = message.find("translation")
        forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
        if translation.get("type") is not None or any(not (form.text or "").strip() for form in forms):
            found.append(message.findtext("source"))
    return found


def main():
    lupdate, options, ts_files, sources = sys.argv[1], sys.argv[2].split(";"), sys.argv[3].split(";"), sys.argv[4:]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        copies = [shutil.copy(ts_file, folder) for ts_file in ts_files]
        run = subprocess.run([lupdate, *options, *sources, "-ts", *copies],
                             capture_output=True, text=True, check=False)
        if run.returncode != 0 or run.stderr.strip():
            failures.append(f"lupdate said: {run.stderr.strip()} (status {run.returncode})")
        for ts_file, copy in zip(ts_files, copies):
            name = os.path.basename(ts_file)
            count = sum(1 for _ in ElementTree.parse(ts_file).iter("message"))
            if filecmp.cmp(ts_file, copy, shallow=False):
                print(f"{name}: {count} messages, as lupdate finds them in {len(sources)} files")
            else:
                diff = subprocess.run(["diff", "-u", ts_file, copy], capture_output=True, text=True, check=False)
                failures.append(f"{name} is not what lupdate makes of the sources "
                                f"(build the target update_translations):\n{diff.stdout}")
            for source in unfinished(ts_file):
                failures.append(f"{name}: not translated: {source!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
