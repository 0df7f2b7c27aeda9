#!/usr/bin/env python3
"""Fails when a translation catalogue is not ready to ship:

- a source text without a finished translation (missing, empty, "unfinished", "vanished" or
  "obsolete"), or a translation that loses a %1-style placeholder of its source;
- a .ts file out of step with the sources: lupdate, run with the project's options on copies of
  the catalogues, would change them (texts added, changed or removed in the code).

Usage: check_catalogues.py LUPDATE GUI_DIR OPTIONS -- CATALOGUE.ts...
"""
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?\d+|%n")


def unfinished_messages(path):
    problems = []
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            where = f"{os.path.basename(path)}: {name}: \"{source}\""
            translation = message.find("translation")
            if translation is None:
                problems.append(f"{where}: no translation")
                continue
            kind = translation.get("type", "")
            if kind:
                problems.append(f"{where}: translation is {kind}")
                continue
            forms = translation.findall("numerusform")
            texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
            if any(not text.strip() for text in texts):
                problems.append(f"{where}: empty translation")
                continue
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            for text in texts:
                found = sorted(set(PLACEHOLDER.findall(text)))
                if found != wanted:
                    problems.append(f"{where}: placeholders {found} instead of {wanted}")
    return problems


def out_of_step(lupdate, gui_dir, options, catalogues):
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for path in catalogues:
            copy = os.path.join(scratch, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        result = subprocess.run([lupdate, *options, "src", "qml", "-ts", *copies], cwd=gui_dir,
                                capture_output=True, text=True, timeout=300)
        if result.returncode != 0:
            return [f"lupdate failed ({result.returncode}):\n{result.stdout}{result.stderr}"]
        for path, copy in zip(catalogues, copies):
            with open(path, encoding="utf-8") as original, open(copy, encoding="utf-8") as fresh:
                before, after = original.read(), fresh.read()
            if before != after:
                diff = "".join(difflib.unified_diff(before.splitlines(True), after.splitlines(True),
                                                    path, "after lupdate"))
                problems.append(f"{os.path.basename(path)} is out of step with the sources "
                                f"(build the target update_translations):\n{diff}")
    return problems


def main(arguments):
    if "--" not in arguments or arguments.index("--") != 3:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, gui_dir, options = arguments[0], arguments[1], arguments[2].split()
    catalogues = arguments[4:]
    problems = []
    for path in catalogues:
        problems += unfinished_messages(path)
    problems += out_of_step(lupdate, gui_dir, options, catalogues)
    for problem in problems:
        print(problem)
    print(f"{len(catalogues)} catalogues, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
