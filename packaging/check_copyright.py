#!/usr/bin/python3
"""Checks the package's copyright file as Debian reads a machine-readable one:
it must parse as the copyright format 1.0 in python-debian's strict mode, and
beyond what the parser holds it to,

- every licence a Files paragraph names (each name of an expression such as
  "ODbL-1.0 and Expat") has its text, in that paragraph or in a License
  paragraph of its own, and every License paragraph is named by a Files
  paragraph;
- every Files paragraph names who holds the copyright;
- every pattern of a Files paragraph but "*" names a file of the sources, so
  that a file moved or renamed does not leave its licence on nothing.

    /usr/bin/python3 packaging/check_copyright.py COPYRIGHT SOURCE_FOLDER

Prints each fault and exits 1, or exits 0 silently. Needs python3-debian."""

import fnmatch
import os
import re
import sys

from debian import copyright as dep5


def license_names(synopsis):
    """The licence names of a License field's first line: "A and B or C" names
    A, B and C; "A with X exception" names A with that exception as one."""
    return [name.strip() for name in re.split(r"\s+(?:and|or)\s+|,\s*", synopsis) if name.strip()]


def source_files(root):
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [s for s in subfolders if not s.startswith(".") and not s.startswith("build")]
        for name in files:
            found.append(os.path.relpath(os.path.join(folder, name), root))
    return found


def faults(text, root):
    try:
        parsed = dep5.Copyright(text.splitlines(keepends=True), strict=True)
    except (dep5.Error, ValueError) as e:
        return [f"not a strict machine-readable copyright file: {e}"]
    found = []
    if not parsed.header.upstream_name:
        found.append("the header names no Upstream-Name")
    standalone = {}
    for paragraph in parsed.all_license_paragraphs():
        name = paragraph.license.synopsis.strip()
        if not paragraph.license.text.strip():
            found.append(f"the License paragraph {name} has no text")
        if name in standalone:
            found.append(f"two License paragraphs are named {name}")
        standalone[name] = paragraph
    named = set()
    files = source_files(root)
    for paragraph in parsed.all_files_paragraphs():
        where = " ".join(paragraph.files)
        if not (paragraph.copyright or "").strip():
            found.append(f"Files: {where} names no copyright holder")
        synopsis = paragraph.license.synopsis.strip()
        if not synopsis:
            found.append(f"Files: {where} names no licence")
        names = license_names(synopsis)
        named.update(names)
        if not paragraph.license.text.strip():
            for name in names:
                if name not in standalone:
                    found.append(f"Files: {where}: the licence {name} has no text in the file")
        for pattern in paragraph.files:
            if pattern != "*" and not any(fnmatch.fnmatchcase(f, pattern) for f in files):
                found.append(f"Files: {where}: no file of the sources is {pattern}")
    for name in standalone:
        if name not in named:
            found.append(f"the License paragraph {name} is named by no Files paragraph")
    return found


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        text = f.read()
    found = faults(text, argv[2])
    for fault in found:
        print(f"{argv[1]}: {fault}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
