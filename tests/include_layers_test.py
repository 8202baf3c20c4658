#!/usr/bin/env python3
"""Fails when a source file includes a header from a layer above its own.

The program's folders stand in layers, each using only those below it (and
the console and the arithmetic nothing of each other); within the command
line's folder its files stand in layers too. The build gives
every library the whole source tree as its include path, so nothing but
this check holds the layers apart. Usage: include_layers_test.py SRC_DIR
"""
import os
import re
import sys

# What each folder may include besides itself; "" is the top of the source
# tree, which holds main.cpp alone.
ALLOWED = {
    "comparison": set(),
    "console": set(),
    "reports": {"comparison", "console"},
    "dialogue": {"comparison", "console", "reports"},
    "outputs": {"comparison", "console", "reports"},
    "command_line": {"comparison", "console", "reports", "outputs"},
    "": set(),
}
# main.cpp starts either mode, and may include anything.
EVERYTHING = set(ALLOWED) | {""}

# Within a folder that has them, the layers of its files, lowest first: a
# file may include its own header and the headers of lower layers only, so
# that no include runs back up inside the folder either. Every file of such
# a folder must be named here, by the name of its pair without the suffix.
RANKS = {
    "command_line": [
        # The request record, and what reads and shows text alone.
        {"command_request", "message_text", "number_text", "written_forms",
         "index_path"},
        # The ranges of the terms' values, and a rate read and checked.
        {"term_ranges"},
        # The values of the note and its scenarios.
        {"note_values"},
        # The rows, which read values into the request.
        {"term_options", "output_options", "other_options", "written_terms"},
        # What is made from the rows.
        {"getopt_lists", "usage_text", "completion_script"},
        # The request's ARM, checked and completed once every option is
        # read, and the rate plan of each scenario it names.
        {"arm_request", "scenario_plans"},
        # The option reader.
        {"options"},
        # The walk and the delivery, and the completion's own program.
        {"command_line", "completion_main"},
    ],
}


def rank_of(folder, path):
    """The layer of a file within its folder, or None when it has none."""
    stem = os.path.splitext(os.path.basename(path))[0]
    for rank, names in enumerate(RANKS[folder]):
        if stem in names:
            return rank
    return None

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def folder_of(path):
    """The folder of a path relative to the source tree ("" for the top)."""
    return os.path.dirname(path)


def problems(src):
    found = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(root, name), src)
            folder = folder_of(path)
            if folder not in ALLOWED:
                found.append(f"{path}: the folder {folder!r} has no layer here")
                continue
            may = EVERYTHING if path == "main.cpp" else ALLOWED[folder] | {folder}
            rank = None
            if folder in RANKS:
                rank = rank_of(folder, path)
                if rank is None:
                    found.append(f"{path}: has no layer among the files of {folder}")
                    continue
            with open(os.path.join(src, path), encoding="utf-8") as f:
                text = f.read()
            for header in INCLUDE.findall(text):
                # A header beside the file, named without its folder.
                if os.path.exists(os.path.join(src, folder, header)) and "/" not in header:
                    target = folder
                else:
                    target = folder_of(header)
                if not os.path.exists(os.path.join(src, header)) and target != folder:
                    found.append(f"{path}: includes {header}, which is no file of the program")
                elif target not in may:
                    found.append(
                        f"{path}: includes {header}, from {target or 'the top'}, "
                        f"a layer {folder or 'the top'} may not use")
                elif target == folder and rank is not None:
                    own = os.path.splitext(os.path.basename(path))[0]
                    theirs = os.path.splitext(os.path.basename(header))[0]
                    their_rank = rank_of(folder, header)
                    if their_rank is None:
                        found.append(f"{path}: includes {header}, which has no layer in {folder}")
                    elif theirs != own and their_rank >= rank:
                        found.append(
                            f"{path}: includes {header}, of layer {their_rank} in "
                            f"{folder}, not below its own layer {rank}")
    return found


def main():
    src = sys.argv[1]
    found = problems(src)
    for line in found:
        print(line)
    if found:
        sys.exit(1)
    print("every include stays within its layer or goes down")


if __name__ == "__main__":
    main()
