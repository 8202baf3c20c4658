#!/usr/bin/env python3
"""Every figure of the command line's kept outputs, worked out afresh.

For each term set of tests/fixtures/command_line/terms.txt this reads the
kept summary, CSV table, JSON document, printout and chart; for each of
schedules.txt (an ARM's schedule, up-front costs, months asked for) the
same and the HTML page, the printout only where it is kept; and for each
of pages.txt the HTML page. Each figure in them is
held against the exact model of figures_kept_model.py, worked out from the
terms alone, and each statement (cheaper, dearer, break-even, by how much)
against the figures shown beside it, in whole cents, costs included.
The months of each schedule are also held against a second model, that of
arm_schedule_figures.py, which walks the balance month by month: the two
must show the same cents.

The checks of each output are in figures_kept_text.py (CSV, summary,
printout), figures_kept_json.py, figures_kept_chart.py and
figures_kept_html.py; how the outputs write figures and words in
figures_kept_words.py.

Run with the folder of the fixtures; exits 0 when every figure holds, and
1 with the failures listed.
"""

import os
import sys
from fractions import Fraction

# The checks beside this file, imported without writing their compiled
# forms into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from arm_schedule_figures import walk as balance_walk  # noqa: E402
from figures_kept_chart import check_chart  # noqa: E402
from figures_kept_html import check_html  # noqa: E402
from figures_kept_json import check_json  # noqa: E402
from figures_kept_model import fixed, terms_of, walk  # noqa: E402
from figures_kept_text import (check_csv, check_printout,  # noqa: E402
                               check_summary)
from figures_kept_words import Checker  # noqa: E402


def term_sets(folder, listed="terms.txt"):
    """The term sets of a list: (name, {option: value}) each."""
    sets = []
    with open(folder + "/" + listed, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            name, args = words[0], words[1:]
            values = dict(zip(args[::2], args[1::2]))
            sets.append((name, values))
    return sets


CHECKS = {"csv": lambda c, text, terms, months, sched:
          check_csv(c, text, months, sched.costs, terms[0]),
          "summary.txt": check_summary,
          "printout.txt": lambda c, text, terms, months, sched:
          check_printout(c, text, terms, months),
          "json": check_json,
          "svg": check_chart,
          "html": check_html}


def check_second_model(c, v, months):
    """A schedule's months against the model of arm_schedule_figures.py,
    which walks the balance month by month from the terms as written, in
    exact decimals: both models must show the same cents (and rate)."""
    terms = {k: Fraction(v[k]) for k in ("-a", "-f", "-r", "-s", "-c")}
    n = int(v["-m"])
    first = Fraction(v.get("--first-step", v["-s"]))
    arm = balance_walk(terms["-a"], terms["-r"], terms["-c"], n,
                       int(v.get("--initial-months", 12)),
                       int(v.get("--adjust-every", 12)), first, terms["-s"])
    fix = balance_walk(terms["-a"], terms["-f"], terms["-f"], n, n, 12,
                       Fraction(0), Fraction(0))
    for f, a, x in zip(months, arm, fix):
        shown = [fixed(f.rate * 100, 4), fixed(f.arm_payment, 2),
                 fixed(f.arm, 2), fixed(f.arm_balance, 2),
                 fixed(f.fixed_payment, 2), fixed(f.fix, 2),
                 fixed(f.fix_balance, 2)]
        other = [fixed(a["rate"] * 100, 4), fixed(a["payment"], 2),
                 fixed(a["interest"], 2), fixed(a["balance"], 2),
                 fixed(x["payment"], 2), fixed(x["interest"], 2),
                 fixed(x["balance"], 2)]
        if f.j == n:  # the last payment clears each loan exactly
            other[3] = other[6] = "0.00"
        c.equal(f"second model, month {f.j}", shown, other)
        c.figures += len(shown)


def outputs_kept(folder):
    """Each term set with the suffixes of its outputs kept."""
    checked = [(name, v, ("csv", "summary.txt", "json", "printout.txt",
                          "svg"))
               for name, v in term_sets(folder)]
    # A page's JSON is kept only where its terms are a term set's too.
    checked += [(name, v, ("html",))
                for name, v in term_sets(folder, "pages.txt")]
    # The program refuses a printout of a schedule that adjusts at other
    # times than year starts, so a schedule's printout is checked where it
    # is kept (and outputs_kept_bytes_test.cpp holds which are).
    checked += [(name, v, ("csv", "summary.txt", "json", "svg", "html") + (
        ("printout.txt",) if os.path.exists(f"{folder}/{name}.printout.txt")
        else ())) for name, v in term_sets(folder, "schedules.txt")]
    return checked


def main():
    folder = sys.argv[1]
    failures = []
    passed = 0
    checked = outputs_kept(folder)
    schedules = {name for name, v in term_sets(folder, "schedules.txt")}
    for name, v, suffixes in checked:
        terms, sched = terms_of(v)
        months = walk(*terms, sched.initial, sched.interval, sched.first,
                      sched.fix_costs, sched.arm_costs)
        c = Checker(name)
        if name in schedules:
            check_second_model(c, v, months)
        for suffix in suffixes:
            with open(f"{folder}/{name}.{suffix}", encoding="utf-8",
                      newline="") as f:
                CHECKS[suffix](c, f.read(), terms, months, sched)
        if c.failures:
            failures += c.failures[:20]
        else:
            passed += 1
        print(f"{name} ({', '.join(suffixes)}): {c.figures} figures, "
              f"{len(c.failures)} wrong")
    for f in failures:
        print("FAILED " + f)
    print(f"{passed} passed, {len(failures) and len(checked) - passed}"
          " failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
