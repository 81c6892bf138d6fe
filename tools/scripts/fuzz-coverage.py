#!/usr/bin/env python3
"""Lists the classes that own reply handlers and that no fuzz target reaches; fails when one is left.

An owner is a class of Classes/ whose code (comments left out) calls registerResponseObject,
QZ_Replies::registerAll or CampaignWire::listen; a file named after a class and more (like
QZ_ShopManagerReplies.cpp) is that class's. A class is reached when a fuzz/*.cpp names it, when a
screen table row that a screen target runs opens it (the rows of the Rows*.cpp files the targets'
`QZ_SCREEN_FAMILY` lines list), or when one of its subclasses is reached.

    fuzz-coverage.py [--classes DIR] [--fuzz DIR] [--rows DIR]

Defaults are the source tree's folders. Prints the unreached owners, one a line, and exits 1 when
there is one; exits 2 when a Rows*.cpp file belongs to no family or a family names a missing file.
"""
import argparse
import os
import re
import sys

OWNER_CALLS = ("registerResponseObject", "QZ_Replies::registerAll", "CampaignWire::listen")


def strip_comments(code):
    """The code without // and /* */ comments; string and character literals kept."""
    out = []
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        if code.startswith("//", i):
            j = code.find("\n", i)
            i = n if j < 0 else j
        elif code.startswith("/*", i):
            j = code.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c in "\"'":
            j = i + 1
            while j < n and code[j] != c:
                j += 2 if code[j] == "\\" else 1
            out.append(code[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def calls(code, name):
    return re.search(r"(?<![\w:])" + re.escape(name) + r"\s*\(", code) is not None


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def source_files(folder, exts):
    for root, _, files in os.walk(folder):
        for f in sorted(files):
            if os.path.splitext(f)[1] in exts:
                yield os.path.join(root, f)


def scan_classes(classes_dir):
    """(owners, bases): the owner classes, and each class's bases as its header declares them."""
    declared = {}
    codes = []
    for path in source_files(classes_dir, (".h", ".cpp")):
        base, ext = os.path.splitext(os.path.basename(path))
        code = strip_comments(read(path))
        codes.append((base, code))
        if ext == ".h":
            for m in re.finditer(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{", code):
                parents = re.findall(r"(?:public|protected|private)?\s*(?:virtual\s+)?([\w:]+)(?:<[^>]*>)?", m.group(2))
                declared.setdefault(m.group(1), set()).update(p.split("::")[-1] for p in parents if p)
            for m in re.finditer(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?\{", code):
                declared.setdefault(m.group(1), set())
    names = sorted(declared, key=len, reverse=True)
    owners = set()
    for base, code in codes:
        if not any(calls(code, c) for c in OWNER_CALLS):
            continue
        owner = base if base in declared else next((c for c in names if base.startswith(c)), None)
        if owner:  # a namespace's helpers (CampaignWire, QZ_Replies) own nothing themselves
            owners.add(owner)
    return owners, declared


FAMILY = re.compile(r"QZ_SCREEN_FAMILY\(([^)]*)\)")


def families(fuzz_dir):
    """{target source: [Rows file names]} from the QZ_SCREEN_FAMILY("RowsA.cpp", ...) lines."""
    out = {}
    for path in source_files(fuzz_dir, (".cpp",)):
        for m in FAMILY.finditer(strip_comments(read(path))):
            out.setdefault(os.path.basename(path), []).extend(re.findall(r'"([^"]+)"', m.group(1)))
    return out


ROW = re.compile(r'^\s*\{"(\w+)",\s*"', re.M)
BLOCK = re.compile(r"QZ_SCREEN_(ROWS|OMISSIONS)\(")


def row_classes(code):
    """The classes of a file's rows: the entries of its QZ_SCREEN_ROWS blocks, not its omissions."""
    marks = list(BLOCK.finditer(code))
    out = []
    for i, m in enumerate(marks):
        if m.group(1) == "ROWS":
            end = marks[i + 1].start() if i + 1 < len(marks) else len(code)
            out += ROW.findall(code[m.end():end])
    return out


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    top = os.path.dirname(os.path.dirname(here))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--classes", default=os.path.join(top, "Classes"))
    p.add_argument("--fuzz", default=os.path.join(top, "fuzz"))
    p.add_argument("--rows", default=os.path.join(top, "tests", "Game", "Screens"))
    args = p.parse_args(argv)

    owners, bases = scan_classes(args.classes)
    reached = set()
    for path in source_files(args.fuzz, (".cpp", ".h")):
        reached.update(re.findall(r"\b[A-Za-z_]\w*\b", strip_comments(read(path))))

    rows_files = sorted(f for f in os.listdir(args.rows) if f.startswith("Rows") and f.endswith(".cpp"))
    listed = families(args.fuzz)
    in_family = [f for files in listed.values() for f in files]
    problems = [f"{f}: in no screen target's family" for f in rows_files if f not in in_family]
    problems += [f"{f}: named by a family, not in {args.rows}" for f in in_family if f not in rows_files]
    problems += [f"{f}: in two families" for f in sorted(set(in_family)) if in_family.count(f) > 1]
    for f in rows_files:
        if f in in_family:
            reached.update(row_classes(strip_comments(read(os.path.join(args.rows, f)))))

    # A base is reached through any subclass that is.
    changed = True
    while changed:
        changed = False
        for cls, parents in bases.items():
            if cls in reached:
                for parent in parents:
                    if parent not in reached:
                        reached.add(parent)
                        changed = True

    left = sorted(owners - reached)
    for p in problems:
        print("fuzz-coverage: " + p)
    for cls in left:
        print(cls)
    if problems:
        return 2
    print(f"fuzz-coverage: {len(owners)} handler owners, {len(left)} reached by no fuzz target", file=sys.stderr)
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
