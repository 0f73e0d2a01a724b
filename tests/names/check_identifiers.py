#!/usr/bin/env python3
"""Fails where an identifier of the C++ sources is a number of the window's old design instead of
a name: an event handler ending in _Click, a Form_Load, a control numbered like Label15, Shape1,
Line2, Command1, Form4 (or Option1, Frame2, Text1, Image1), or an identifier outside ASCII.

    check_identifiers.py PATH...

Each PATH is a C++ file, or a folder whose .h and .cpp files are read (and whose file names are
held to the same rule). Comments and string literals are left out, so the design's control
names may stand in the layout tables as strings ("Label16"), and Japanese in strings and
comments. Prints file:line: identifier for each fault and exits 1; exits 0 when there is none.
"""
import os
import re
import sys

SOURCE_ENDINGS = (".h", ".cpp")
# A design number begins a word or a part of one: after "_", or capitalised after a lower-case
# letter or a digit ("CountingForm1", "option1_", but not "baseline2").
DESIGN_NUMBER = re.compile(r"(?:(?:^|_|(?<=[a-z0-9]))(?:Label|Shape|Line|Command|Form|Option|Frame|Text|Image)"
                           r"|(?:^|_)(?:label|shape|line|command|form|option|frame|text|image))[0-9]")
IDENTIFIER = re.compile(r"[A-Za-z_\u0080-\U0010FFFF][A-Za-z0-9_\u0080-\U0010FFFF]*")


def blank_out(text):
    """The text with comments and string and character literals replaced by spaces, lines kept."""
    out = []
    i, n = 0, len(text)
    keep_lines = lambda s: "".join(c if c == "\n" else " " for c in s)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(keep_lines(text[i:end]))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(keep_lines(text[i:end]))
            i = end
        elif c == '"' or c == "'":
            # A raw string: R"delimiter( ... )delimiter", with any prefix (u8R, LR, ...).
            raw = re.search(r'R$', text[max(0, i - 3):i]) if c == '"' else None
            if raw:
                open_paren = text.find("(", i)
                delimiter = text[i + 1:open_paren]
                end = text.find(")" + delimiter + '"', open_paren)
                end = n if end < 0 else end + len(delimiter) + 2
            else:
                end = i + 1
                while end < n and text[end] != c and text[end] != "\n":
                    end += 2 if text[end] == "\\" else 1
                end = min(end + 1, n)
            out.append(c + keep_lines(text[i + 1:end - 1]) + c if end - i >= 2 else keep_lines(text[i:end]))
            i = end
        elif c.isalnum() or c == "_" or ord(c) > 127:
            # A whole word at once, so that the quote of a digit separator (1'000) or of a
            # literal's prefix stays with its word.
            m = IDENTIFIER.match(text, i) or re.compile(r"[0-9][0-9A-Za-z_.']*").match(text, i)
            out.append(m.group(0))
            i = m.end()
        else:
            out.append(c)
            i += 1
    return "".join(out)


def faults_in_name(name):
    if name.endswith("_Click"):
        return "an event handler's name"
    if "Form_Load" in name:
        return "an event handler's name"
    if any(ord(c) > 127 for c in name):
        return "not ASCII"
    if DESIGN_NUMBER.search(name):
        return "a control's design number"
    return None


def check_file(path, shown):
    with open(path, encoding="utf-8") as f:
        code = blank_out(f.read())
    faults = []
    for number, line in enumerate(code.split("\n"), start=1):
        for word in IDENTIFIER.findall(line):
            if word[0].isdigit():
                continue
            why = faults_in_name(word)
            if why:
                faults.append(f"{shown}:{number}: {word} ({why})")
    return faults


def main(paths):
    faults = []
    for top in paths:
        if os.path.isfile(top):
            faults += check_file(top, top)
            continue
        for folder, folders, files in os.walk(top):
            folders.sort()
            for name in sorted(files):
                path = os.path.join(folder, name)
                shown = os.path.relpath(path)
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                stem = name.split(".")[0]
                why = faults_in_name(re.sub(r"(?:^|_)([a-z])", lambda m: m.group(1).upper(), stem))
                if why:
                    faults.append(f"{shown}: the file's name {name} ({why})")
                faults += check_file(path, shown)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} identifiers name no thing of the game", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
