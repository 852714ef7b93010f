#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translations of the program's words are complete and current.

Fails when a .ts file in translations/ has an unfinished, vanished or
obsolete entry, a translation that drops or adds a placeholder (%1, %n, %L1)
or a keyboard accelerator (&), the wrong number of plural forms for its
language, or when lupdate run over the sources now would change it (a text
added, changed or gone without the .ts files being updated).

Usage: translations_check.py LUPDATE SOURCE_ROOT
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# Where the program's words live, as output/CMakeLists.txt gives them to lupdate.
SOURCE_FOLDERS = ["app", "cli", "output"]
LUPDATE_OPTIONS = ["-locations", "none", "-no-obsolete", "-silent"]
# Plural forms of each language, as Qt counts them.
PLURAL_FORMS = {"en": 2, "de": 2, "fr": 2, "es": 2, "it": 2, "pl": 3, "pt_BR": 2, "nl": 2}
PLACEHOLDER = re.compile(r"%L?\d+|%n")
# A single & before a character marks the accelerator; && is a literal &.
ACCELERATOR = re.compile(r"(?<!&)&(?!&)(?=\w)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def accelerators(text):
    return len(ACCELERATOR.findall(text or ""))


def check_file(ts, problems):
    root = ET.parse(ts).getroot()
    language = root.get("language")
    if language not in PLURAL_FORMS:
        problems.append(f"{ts.name}: language {language!r} has no plural rule here")
        return 0
    count = 0
    for context in root.iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source")
            translation = message.find("translation")
            what = f"{ts.name}: {where}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind is not None:
                problems.append(f"{what} is {kind}")
                continue
            plural = message.get("numerus") == "yes"
            forms = [f.text for f in translation.iter("numerusform")] if plural else [translation.text]
            if plural and len(forms) != PLURAL_FORMS[language]:
                problems.append(f"{what} has {len(forms)} plural forms, {language} has {PLURAL_FORMS[language]}")
            for form in forms:
                if not form:
                    problems.append(f"{what} has an empty translation")
                    continue
                # A plural form may leave %n out ("un seul" for 1), never another placeholder.
                wanted = [p for p in placeholders(source) if not (plural and p == "%n")]
                got = [p for p in placeholders(form) if not (plural and p == "%n")]
                if wanted != got:
                    problems.append(f"{what}: {form!r} has the placeholders {got}, the text {wanted}")
                if accelerators(source) != accelerators(form):
                    problems.append(f"{what}: {form!r} has {accelerators(form)} accelerators, the text "
                                    f"{accelerators(source)}")
    return count


def check_current(lupdate, root, files, problems):
    sources = [str(root / folder) for folder in SOURCE_FOLDERS]
    with tempfile.TemporaryDirectory() as folder:
        for ts in files:
            copy = Path(folder) / ts.name
            shutil.copy(ts, copy)
            extra = ["-pluralonly"] if ts.name == "lumigram_en.ts" else []
            subprocess.run([lupdate, *LUPDATE_OPTIONS, *extra, "-I", str(root), *sources, "-ts", str(copy)], check=True,
                           stdout=subprocess.DEVNULL)
            if copy.read_bytes() != ts.read_bytes():
                problems.append(f"{ts.name} is not current: run cmake --build build --target update_translations, "
                                "then translate what it added")


def main():
    lupdate, root = sys.argv[1], Path(sys.argv[2])
    files = sorted((root / "translations").glob("lumigram_*.ts"))
    problems = []
    languages = {ET.parse(ts).getroot().get("language") for ts in files}
    if languages != set(PLURAL_FORMS):
        problems.append(f"the translations are {sorted(languages)}, not {sorted(PLURAL_FORMS)}")
    counts = {ts.name: check_file(ts, problems) for ts in files}
    check_current(lupdate, root, files, problems)
    for problem in problems:
        print(problem)
    print(f"{len(files)} files, entries: {counts}; {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
