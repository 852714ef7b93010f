#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every folder includes only downward: a C++ file includes files of its own
folder or of a folder below it in LEVELS, never one beside or above it, and
the painting code never includes Qt's edge. Prints each include that breaks
this and exits 1 when there is one.

Usage: includes_downward.py SOURCE_DIR
"""
import os
import re
import sys

# From the bottom up; folders on one line are beside each other.
LEVELS = [
    ["platform/canvas", "platform/trig", "palette/table"],
    ["platform/files"],
    ["platform"],
    ["platform/qt"],
    ["card"],
    ["palette"],
    ["layers"],
    ["painting"],
    ["film", "output"],
    ["app", "cli", "card_hashes", "web/engine"],
    ["harness", "fuzz"],
    ["tests", "bench"],
]
RANK = {folder: rank for rank, line in enumerate(LEVELS) for folder in line}
# Plain C++ that builds without Qt.
ENGINE = {"platform/canvas", "platform/trig", "platform/files", "platform", "palette/table", "card",
          "palette", "layers", "painting"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)/[^"/]+"')


def problems(source):
    for folder in RANK:
        top = os.path.join(source, folder)
        if not os.path.isdir(top):
            continue
        for name in sorted(os.listdir(top)):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(top, name)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or m.group(1) == folder:
                        continue
                    target = m.group(1)
                    where = f"{folder}/{name}:{number}: includes {target}/"
                    if target not in RANK:
                        yield f"{where}, a folder of no level"
                    elif RANK[target] >= RANK[folder]:
                        yield f"{where}, not below {folder}/"
                    elif folder in ENGINE and target not in ENGINE:
                        yield f"{where}, which the painting code may not"


def main():
    found = list(problems(sys.argv[1]))
    for p in found:
        print(p)
    print(f"{len(found)} includes against the folders' order" if found else "every folder includes downward")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
