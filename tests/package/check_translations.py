#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translations of the files around the program in an installed share folder
(PREFIX/share, or usr/share of the unpacked package):

- the desktop entry has Comment, GenericName and Keywords in each language, and no
  translated Name, for the window's title reads the same in every language;
- the AppStream metadata has a summary in each language and as many description paragraphs
  as the English one, and no translated name;
- each language's manual page, at man's path for that language, renders without a warning
  as lintian renders it, is not the English page, and names the same controls, keys,
  variables and exit statuses (the words its .TP tags set in bold) in the same sections
  as the English page.

Usage: check_translations.py SHARE_FOLDER APP_ID"""

import gzip
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

LANGUAGES = ("de", "es", "fr", "pt_BR")
DESKTOP_KEYS = ("Comment", "GenericName", "Keywords")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# As lintian runs man on every page it checks.
MAN_WARNINGS = ["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z"]
MAN_ENVIRONMENT = {"LC_ALL": "C.UTF-8", "MANROFFSEQ": "", "MANWIDTH": "80"}

failures = []
tag_counts = {}


def fail(message):
    failures.append(message)


def desktop_entry(path):
    entry = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        key, equals, value = line.partition("=")
        if equals and not line.startswith("#"):
            entry[key] = value
    return entry


def check_desktop_entry(path):
    entry = desktop_entry(path)
    for language in LANGUAGES:
        for key in DESKTOP_KEYS:
            translated = entry.get(f"{key}[{language}]", "")
            if not translated:
                fail(f"desktop entry: no {key}[{language}]")
            elif key != "Keywords" and translated == entry.get(key):
                fail(f"desktop entry: {key}[{language}] is the English text")
        if f"Name[{language}]" in entry:
            fail(f"desktop entry: Name[{language}] translates the window's title")


def check_metainfo(path):
    component = ElementTree.parse(path).getroot()
    english_summary = next(s for s in component.iter("summary") if XML_LANG not in s.attrib)
    english_paragraphs = [p for p in component.find("description") if XML_LANG not in p.attrib]
    for language in LANGUAGES:
        summaries = [s for s in component.iter("summary") if s.get(XML_LANG) == language]
        if len(summaries) != 1 or not (summaries[0].text or "").strip():
            fail(f"metadata: {len(summaries)} summaries in {language}, not one")
        elif summaries[0].text == english_summary.text:
            fail(f"metadata: the summary in {language} is the English one")
        paragraphs = [p for p in component.find("description") if p.get(XML_LANG) == language]
        if len(paragraphs) != len(english_paragraphs):
            fail(f"metadata: {len(paragraphs)} description paragraphs in {language}, "
                 f"the English has {len(english_paragraphs)}")
        if {p.text for p in paragraphs} & {p.text for p in english_paragraphs}:
            fail(f"metadata: a description paragraph in {language} is the English one")
    if any(n.get(XML_LANG) for n in component.findall("name")):
        fail("metadata: the name is translated; the window's title reads the same everywhere")


def roff_arguments(text):
    return [quoted if quoted else bare
            for quoted, bare in re.findall(r'"((?:[^"]|"")*)"|(\S+)', text)]


def bold_words(tag):
    """The words a .TP tag line sets in bold: a control, a key, a variable, a status."""
    macro, _, rest = tag.partition(" ")
    arguments = roff_arguments(rest)
    if macro in (".BR", ".BI"):
        return tuple(arguments[0::2])
    if macro == ".B":
        # Bold to begin with; \fR, \fI and \fB switch the font within the line.
        pieces = re.split(r"\\f([BIR])", " ".join(arguments))
        fonts = ["B"] + pieces[1::2]
        return tuple(text.strip() for font, text in zip(fonts, pieces[0::2])
                     if font == "B" and text.strip())
    return ()


def manual_outline(source):
    """Per section, the bold words of each .TP tag, in order; and the NAME line."""
    sections, name_line = [], None
    lines = source.splitlines()
    for number, line in enumerate(lines):
        if line.startswith(".SH"):
            sections.append([])
            if len(sections) == 1 and number + 1 < len(lines):
                name_line = lines[number + 1]
        elif line == ".TP" and sections and number + 1 < len(lines):
            words = bold_words(lines[number + 1])
            if words:
                sections[-1].append(words)
    return sections, name_line


def manual_page(folder):
    for name in ("i8080-registers.1", "i8080-registers.1.gz"):
        if (folder / name).is_file():
            return folder / name
    return None


def read_page(path):
    data = gzip.decompress(path.read_bytes()) if path.suffix == ".gz" else path.read_bytes()
    return data.decode("utf-8")


def check_manual_pages(man_folder):
    english_page = manual_page(man_folder / "man1")
    if english_page is None:
        fail("no English manual page")
        return
    english, english_name = manual_outline(read_page(english_page))
    for language in LANGUAGES:
        page = manual_page(man_folder / language / "man1")
        if page is None:
            fail(f"manual page: none in {language}")
            continue
        rendering = subprocess.run(MAN_WARNINGS + [str(page)], cwd=man_folder / language,
                                   env={**os.environ, **MAN_ENVIRONMENT},
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if rendering.returncode != 0 or rendering.stderr:
            fail(f"manual page in {language}: man says {rendering.stderr.strip()!r} "
                 f"(status {rendering.returncode})")
        outline, name = manual_outline(read_page(page))
        if name == english_name:
            fail(f"manual page in {language}: its NAME line is the English one")
        if len(outline) != len(english):
            fail(f"manual page in {language}: {len(outline)} sections, the English has {len(english)}")
        for number, (theirs, ours) in enumerate(zip(english, outline), start=1):
            if theirs != ours:
                missing = [t for t in theirs if t not in ours]
                extra = [t for t in ours if t not in theirs]
                fail(f"manual page in {language}, section {number}: "
                     f"missing {missing or 'nothing'}, not in English {extra or 'nothing'}"
                     + ("" if missing or extra else ", in another order"))
        tag_counts[language] = sum(len(section) for section in outline)


def main():
    share, app_id = Path(sys.argv[1]).resolve(), sys.argv[2]
    check_desktop_entry(share / "applications" / f"{app_id}.desktop")
    check_metainfo(share / "metainfo" / f"{app_id}.metainfo.xml")
    check_manual_pages(share / "man")
    for message in failures:
        print(message)
    if failures:
        sys.exit(1)
    pages = ", ".join(f"{language} {count}" for language, count in tag_counts.items())
    print(f"translations: desktop entry, metadata and manual pages valid; "
          f"tags the manual pages share with the English one: {pages}")


if __name__ == "__main__":
    main()
