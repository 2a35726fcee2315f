#!/usr/bin/env python3
"""Writes the libFuzzer dictionary of the project reader (fuzz/project.dict).

The entries are the keys the readers accept, taken from the project files that the program's own
writers made and its readers read back whole: the shipped sample and every project file the tests
ship (".vt7", ".vt5", ".vtw" and the sibling program's ".qxw"; among them the column and connection
files that hold every key), with either line ending (CR LF or LF alone, both within one file). For each key line
("ld1w1 [load]=5") the key ("ld1w1") and the key with its description up to the "="
("ld1w1 [load]=") are entries; so are the item headers up to the kind ("Item 1=Steel beam:"),
the block markers ("{steel}", "{bearings}") and the file's first and last line forms.

Run from anywhere: fuzz/project/make-dict.py
"""

import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
EXTENSIONS = {".vt7", ".vt5", ".vtw", ".qxw"}
SOURCES = [ROOT / "data" / "Sample.vt7"] + sorted(
    p for p in (ROOT / "tests" / "data").rglob("*") if p.is_file() and p.suffix.lower() in EXTENSIONS
)
OUT = ROOT / "fuzz" / "project.dict"

# First characters of a project file's header line: the header codes of this program's and the
# sibling program's files, and the older files' "o" or "?" headers. A file that begins otherwise is
# one of the tests' damaged files (no header, no keys).
HEADER_CODES = {23, 24, 161, 236, 237, 238, 240, 241, 242, 243, 244, 245, 246, 247, 248, 250, 251, 252}
OLD_HEADER = ("o", "?")
LINE_END = re.compile(r"\r?\n")

ITEM = re.compile(r"^(Item [0-9]+=)([^:]*:?)")
BLOCK = re.compile(r"^\{[^}]{1,40}\}$")
KEY = re.compile(r"^([!-~\x80-\xff][^ =\[]{0,7})( ?\[[^\]]*[\]\[]?)?=")


def entries_of(text):
    found = set()
    lines = LINE_END.split(text)
    # The header line: its code character and the version tag after it.
    if lines and lines[0]:
        found.add(lines[0][0])
        tag = lines[0].rfind("[")
        if tag > 0:
            found.add(lines[0][tag:])
    for line in lines:
        if not line:
            continue
        m = ITEM.match(line)
        if m:
            # The kind is read from the text after the number: one entry per kind.
            found.add("Item 1=")
            found.add("Item 1=" + m.group(2))
            continue
        if BLOCK.match(line):
            found.add(line)
            continue
        if line.startswith("- END OF FILE -"):
            found.add("- END OF FILE - [")
            continue
        m = KEY.match(line)
        if m:
            found.add(m.group(1))
            found.add(line[: m.end()])
        elif " " not in line and len(line) <= 6:
            found.add(line)  # a key line without a value ("lz", "lv", "b1")
    return found


def quoted(entry):
    data = entry.encode("cp1252", errors="replace")
    out = []
    for b in data:
        c = chr(b)
        if c in '"\\':
            out.append("\\" + c)
        elif 32 <= b < 127:
            out.append(c)
        else:
            out.append("\\x%02X" % b)
    return '"' + "".join(out) + '"'


def main():
    entries = set()
    for path in SOURCES:
        text = path.read_bytes().decode("cp1252", errors="replace")
        if not text or not (ord(text[0]) in HEADER_CODES or text[0] in OLD_HEADER):
            continue
        entries |= entries_of(text)
    entries = sorted(e for e in entries if e.strip())
    head = [
        "# Keys of the project file for project_reader_fuzz, made by fuzz/project/make-dict.py from",
        "# the project files of the sample and the tests. Do not edit: run the script again.",
    ]
    OUT.write_text("\n".join(head + [quoted(e) for e in entries]) + "\n", encoding="ascii")
    print("%s: %d entries" % (OUT.relative_to(ROOT), len(entries)))


if __name__ == "__main__":
    main()
