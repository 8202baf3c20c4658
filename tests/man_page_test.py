#!/usr/bin/env python3
"""Fails when the manual page, --help and the program's outputs disagree.

The options: every option of the manual page's OPTIONS, with its short
letter and the form of its value, must be one that --help lists (which is
written from the option rows), and the other way round. The fields: the
names the CSV entry lists must be the CSV header the program writes, in
its order, and the members and keys the JSON entry lists those of the JSON
document it writes; a month's record of the JSON has the CSV's fields, as
the page says. The outputs are read from the program itself, for a term
set without up-front costs and one with them: a field the page says is
written "only with up-front costs" must be missing from the first and
written in the second, every other field written in both.

Usage: man_page_test.py MANUAL_PAGE.1.in COMMAND...
"""
import json
import os
import re
import shlex
import subprocess
import sys

# Two term sets: the example over two years, and the same with a 6-month
# schedule, costs on both loans and a horizon.
PLAIN = ["-a", "90000", "-f", ".07", "-r", ".045", "-s", ".01", "-c", ".095",
         "-m", "24"]
WITH_COSTS = PLAIN + ["--initial-months", "6", "--adjust-every", "6",
                      "--fixed-costs", "3000", "--arm-costs", "1500",
                      "--horizon", "12"]
ONLY_WITH_COSTS = "only with up-front costs"
ONLY_WITH_SCENARIO = "only with --scenario"
IDENTIFIER = re.compile(r"^[a-z][a-z0-9_]*$")


def plain(text):
    """Roff text without its escapes: fonts and hyphenation marks gone."""
    text = re.sub(r"\\f[A-Z]|\\%|\\&", "", text)
    return text.replace("\\-", "-").replace("\\e", "\\")


def macro(line):
    """A request line's name and its arguments, or (None, [line])."""
    if not line.startswith("."):
        return None, [line]
    words = shlex.split(line[1:].replace("\\", "\\\\"), posix=True)
    return words[0], words[1:]


def bold_words(line):
    """The words a request line sets in bold, as they read."""
    name, args = macro(line)
    if name == "B":
        chosen = args
    elif name in ("BR", "BI"):
        chosen = args[0::2]
    elif name in ("RB", "IB"):
        chosen = args[1::2]
    else:
        chosen = []
    return [plain(a) for a in chosen]


def section(lines, title):
    """The lines of the section .SH title."""
    start = lines.index(f".SH {title}") + 1
    end = next(k for k in range(start, len(lines)) if lines[k].startswith(".SH "))
    return lines[start:end]


def entries(lines):
    """The tagged paragraphs at the outer level: (tag line, body lines)."""
    found = []
    depth = 0
    k = 0
    while k < len(lines):
        line = lines[k]
        if line == ".RS" or line.startswith(".RS "):
            depth += 1
        elif line == ".RE":
            depth -= 1
        elif depth == 0 and (line.startswith(".TP") or line.startswith(".SS")):
            if line.startswith(".TP"):
                found.append((lines[k + 1], []))
                k += 2
                continue
            found.append((None, []))
        if found:
            found[-1][1].append(line)
        k += 1
    return [(tag, body) for tag, body in found if tag is not None]


def man_options(tag):
    """The options a tag line names: {name: (letter, value form)}."""
    name, args = macro(tag)
    text = plain("".join(args))
    options = {}
    letter = None
    for word in text.split(", "):
        short = re.fullmatch(r"-(\w)", word)
        long = re.fullmatch(r"--([a-z][a-z-]*)(.*)", word)
        if short:
            letter = short.group(1)
        elif long:
            options[long.group(1)] = (letter, long.group(2).upper())
            letter = None
    return options


def help_options(text):
    """The options --help lists: {name: (letter, value form)}."""
    options = {}
    for line in text.splitlines():
        m = re.match(r"^  (?:-(\S), |    )--([a-z][a-z-]*)(\S*)", line)
        if m:
            options[m.group(2)] = (m.group(1), m.group(3).upper())
    return options


def tagged_list(body):
    """A nested list of the body (.RS, then .TP and .B NAME, ... .RE):
    [(name, the words set in bold in its text, its text)]."""
    start = body.index(".RS")
    end = body.index(".RE", start)
    items = []
    k = start + 1
    while k < end:
        if body[k].startswith(".TP"):
            name = plain(" ".join(macro(body[k + 1])[1]))
            items.append((name, [], ""))
            k += 2
            continue
        if items:
            name, words, text = items[-1]
            words += [w for w in bold_words(body[k]) if IDENTIFIER.match(w)]
            items[-1] = (name, words, text + " " + plain(" ".join(macro(body[k])[1])))
        k += 1
    return items


def run(command, args):
    result = subprocess.run(command + args, capture_output=True,
                            env=dict(os.environ, LC_ALL="C"), check=False)
    if result.returncode != 0:
        raise SystemExit(f"{' '.join(args)}: exit {result.returncode}: "
                         f"{result.stderr.decode(errors='replace')}")
    return result.stdout.decode()


def main():
    page, command = sys.argv[1], sys.argv[2:]
    with open(page, encoding="utf-8") as f:
        lines = f.read().splitlines()
    problems = []

    # The options, both ways.
    options = section(lines, "OPTIONS")
    by_man = {}
    body_of = {}
    for tag, body in entries(options):
        for name, form in man_options(tag).items():
            by_man[name] = form
            body_of[name] = body
    by_help = help_options(run(command, ["--help"]))
    for name in sorted(set(by_man) | set(by_help)):
        if name not in by_help:
            problems.append(f"the manual page has --{name}, which --help lacks")
        elif name not in by_man:
            problems.append(f"--help has --{name}, which the manual page lacks")
        elif by_man[name] != by_help[name]:
            problems.append(f"--{name}: the manual page has {by_man[name]}, "
                            f"--help {by_help[name]} (letter, value)")

    # The fields of the CSV and of the JSON, for both term sets.
    csv_fields = tagged_list(body_of["csv"])
    json_members = tagged_list(body_of["json"])
    listed = [name for name, _, _ in csv_fields]
    only_with_costs = {name for name, _, text in csv_fields
                       if ONLY_WITH_COSTS in " ".join(text.split())}
    only_with_scenario = [name for name, _, text in csv_fields
                          if ONLY_WITH_SCENARIO in " ".join(text.split())]
    keys_seen = {}
    for terms, has_costs in ((PLAIN, False), (WITH_COSTS, True)):
        which = "with costs" if has_costs else "without costs"
        header = run(command, terms + ["--csv"]).split("\r\n", 1)[0].split(",")
        expected = [n for n in listed if (has_costs or n not in only_with_costs)
                    and n not in only_with_scenario]
        if header != expected:
            problems.append(f"the CSV {which} has the fields {header}; "
                            f"the manual page lists {expected}")
        named = run(command, terms + ["--scenario=worst", "--csv"])
        named_header = named.split("\r\n", 1)[0].split(",")
        if named_header != expected + only_with_scenario:
            problems.append(f"the CSV {which} with --scenario has the fields "
                            f"{named_header}; the manual page lists "
                            f"{expected + only_with_scenario}")
        document = json.loads(run(command, terms + ["--json"]))
        members = [name for name, _, _ in json_members]
        if list(document) != members:
            problems.append(f"the JSON {which} has the members {list(document)}; "
                            f"the manual page lists {members}")
        for name, keys, text in json_members:
            value = document.get(name)
            if not keys and isinstance(value, str):
                # "the words that name the scenario"
                if "words" not in text:
                    problems.append(f"the JSON member {name} is words, which "
                                    "the manual page does not say")
                continue
            if not keys:
                # "a record a month with the fields of --csv"
                if "--csv" not in text:
                    problems.append(f"the JSON member {name} lists no keys")
                    continue
                for record in value or []:
                    if list(record) != header:
                        problems.append(f"a record of the JSON's {name} {which} "
                                        f"has {list(record)}, not the CSV's {header}")
                        break
                continue
            records = value if isinstance(value, list) else [value]
            seen = keys_seen.setdefault(name, set())
            for record in records:
                seen.update(record)
                extra = [k for k in record if k not in keys]
                if extra:
                    problems.append(f"the JSON's {name} {which} has {extra}, "
                                    f"which the manual page does not list")
    for name, keys, _ in json_members:
        missing = [k for k in keys if name in keys_seen and k not in keys_seen[name]]
        if missing:
            problems.append(f"the manual page lists {missing} in the JSON's "
                            f"{name}, which neither term set writes")

    for p in problems:
        print(p)
    if problems:
        sys.exit(1)
    print(f"{len(by_man)} options, {len(listed)} CSV fields and "
          f"{len(json_members)} JSON members agree")


if __name__ == "__main__":
    main()
