#!/usr/bin/env python3
"""The summary of several scenarios as scenario_outputs_test.py reads it:
the course of the ARM's cost to date against the fixed loan's, money
grouped for people, and the form with a column a scenario checked against
the exact model's months (check_columns)."""

import re
from fractions import Fraction as F

from figures_kept_words import grouped


def course(records, with_costs):
    """The months in which the ARM's cost to date as shown first rises
    above the fixed loan's, then first no longer does, then first does
    again, each None where there is none."""
    arm, fix = (10, 11) if with_costs else (6, 7)
    months = []
    for r in records:
        if (F(r[arm]) > F(r[fix])) == (len(months) % 2 == 0):
            months.append(int(r[0]))
    return (months + [None] * 3)[:3]


def break_even(records, with_costs):
    """The month named as the break-even: the first whose ARM cost to date
    shows above the fixed loan's, unless it does so in every month from
    the first; or None."""
    first, again, _ = course(records, with_costs)
    return None if first == 1 and again is None else first


def horizon(n):
    """The horizon table's months of a term of `n` months, none named."""
    return sorted({y * 12 for y in (1, 2, 3, 5, 7, 10, 15, 20, 25, 30)
                   if y * 12 <= n} | {n})


def years_short(n):
    """The years and months of `n` months, short ("5 yrs", "1 yr 3 mos")."""
    out = []
    if n >= 12:
        out.append(f"{n // 12} yr" + ("" if n // 12 == 1 else "s"))
    if n % 12:
        out.append(f"{n % 12} mo" + ("" if n % 12 == 1 else "s"))
    return " ".join(out)


def cheaper(arm, fixed):
    """Which has cost less, by how much, as the summary words it, from the
    costs as shown."""
    d = F(arm) - F(fixed)
    if d == 0:
        return "neither"
    return ("fixed, " if d > 0 else "ARM, ") + grouped(f"{float(abs(d)):.2f}")


def check_columns(summary, v, names, want, with_costs, words, fail):
    """The summary's scenarios side by side against the model's months
    (`want`, each scenario's CSV records as the model shows them), each
    scenario's few words those of `words`; `fail` is told each fault."""
    lines = summary.splitlines()
    for line in lines:
        if len(line) > 80:
            fail(f"the summary's line is wider than 80: {line!r}")
    at = lines.index("The ARM in each scenario, a column each below:")
    listed = " ".join(" ".join(lines[at + 1:lines.index("", at)]).split())
    expected = " ".join(f"{s} {words[s]}." for s in names)
    if listed != expected:
        fail(f"the summary's scenarios: {listed!r}")

    def row(label):
        """The cells of the row of `label` (a regular expression)."""
        m = re.search(r"^  " + label + r"((?: +\S+)*)$", summary, re.M)
        if not m:
            fail(f"the summary has no row {label!r}")
            return []
        return m[1].split()

    def after(heading):
        """The lines after the line `heading` up to a blank line."""
        k = next(i for i, t in enumerate(lines) if t.startswith(heading))
        return lines[k:lines.index("", k)]

    cost = (10, 11) if with_costs else (6, 7)
    fixed = want[names[0]]
    m = re.search(r"the fixed loan's (\S+) in every month", summary)
    if not m or m[1] != grouped(fixed[0][5]):
        fail(f"the summary's fixed payment: {m[0] if m else None}")

    # The months from which some scenario's payment or rate shows new.
    shown = {s: [(r[4], r[3]) for r in want[s]] for s in names}
    months = sorted({1} | {j + 1 for s in names
                           for j in range(1, len(shown[s]))
                           if shown[s][j] != shown[s][j - 1]})
    table = after("Monthly payments")
    table = table[next(i for i, t in enumerate(table)
                       if t.split()[:2] == ["Month", "Year"]) - 1:]
    if table[0].split() != names:
        fail(f"the payments' heads: {table[0]!r}")
    got = [t.split() for t in table[2:]]
    rows = [[str(j), str((j - 1) // 12 + 1)] +
            [x for s in names for x in (grouped(shown[s][j - 1][0]),
                                        shown[s][j - 1][1], "%")]
            for j in months]
    if got[:-2] != rows:
        fail(f"the payments' rows: {got[:-2]}, the model's {rows}")
    highest, first = [], []
    for s in names:
        top = max(range(len(shown[s])), key=lambda j: (F(shown[s][j][0]), -j))
        highest += [grouped(shown[s][top][0]), shown[s][top][1], "%"]
        first.append(str(top + 1))
    if got[-2:] != [["Highest"] + highest, ["from", "month"] + first]:
        fail(f"the highest payments: {got[-2:]}")

    # The whole term.
    last = {s: want[s][-1] for s in names}
    loan = F(v["-a"])
    costs = (F(v.get("--fixed-costs", "0")), F(v.get("--arm-costs", "0")))
    if row("Total interest") != [grouped(fixed[-1][7])] + [
            grouped(last[s][6]) for s in names]:
        fail(f"the summary's total interest: {row('Total interest')}")
    paid = [grouped(f"{float(loan + F(fixed[-1][cost[1]])):.2f}")] + [
        grouped(f"{float(loan + F(last[s][cost[0]])):.2f}") for s in names]
    if row("Total paid") != paid:
        fail(f"the summary's total paid: {row('Total paid')}, not {paid}")
    if with_costs and row("Interest and costs") != [
            grouped(fixed[-1][11])] + [grouped(last[s][10]) for s in names]:
        fail(f"the summary's interest and costs: "
             f"{row('Interest and costs')}")
    if with_costs and row("Up-front costs") != [
            grouped(f"{float(c):.2f}") for c in
            [costs[0]] + [costs[1]] * len(names)]:
        fail(f"the summary's up-front costs: {row('Up-front costs')}")
    ends = [break_even(want[s], with_costs) for s in names]
    if row("Break-even month") != [str(b) if b else "none" for b in ends]:
        fail(f"the summary's break-even months: {row('Break-even month')}, "
             f"the model's {ends}")
    # Each month of the course with both loans' costs to date in it: the
    # break-even, and for an ARM dearer from month 1 the months it costs
    # no more and more again.
    arm_label = ("ARM's cost to date" if with_costs
                 else "ARM's interest to date")
    courses = [course(want[s], with_costs) for s in names]
    parts = [("Break-even month", [b for b in ends])]
    parts += [(label, [c[k] if c[0] == 1 else None for c in courses])
              for k, label in ((1, "No dearer from month"),
                               (2, "Dearer again from month"))]
    block = after("Over the whole term")
    for label, when in parts:
        at = next((i for i, t in enumerate(block)
                   if t.startswith("  " + label)), None)
        if not any(when):
            if at is not None and label != "Break-even month":
                fail(f"the summary has a row {label!r} of no scenario")
            continue
        if at is None:
            fail(f"the summary has no row {label!r}")
            continue
        k = at
        # Each scenario's cell ends where its name ends in the heading.
        ends_at = [m.end() for m in re.finditer(r"\S+", block[0])][5:]
        rows = [[t[:e].split()[-1] if e <= len(t) and t[e - 1] != " "
                 else None for e in ends_at] for t in block[k:k + 3]]
        exp = [[str(j) if j else "none" if label == "Break-even month"
                else None for j in when],
               [grouped(want[s][j - 1][cost[0]]) if j else None
                for s, j in zip(names, when)],
               [grouped(want[s][j - 1][cost[1]]) if j else None
                for s, j in zip(names, when)]]
        if (not block[k + 1].startswith("    " + arm_label + " ") or
                not block[k + 2].startswith("    fixed loan's ") or
                rows != exp):
            fail(f"the months of {label!r} and the costs in them: {rows}, "
                 f"the model's {exp}")
    verdicts = [cheaper(last[s][cost[0]], last[s][cost[1]]) for s in names]
    if (row("Cheaper over the term") != [w.split(",")[0] for w in verdicts] or
            row("  by") != [w.split(", ")[1] if "," in w else "0.00"
                            for w in verdicts]):
        fail(f"which costs less over the term: "
             f"{row('Cheaper over the term')} {row('  by')}, not {verdicts}")

    # The horizon: every loan's cost to date, then which has cost less.
    n = int(v["-m"])
    costs_table = [t.split() for t in after("  Month  In years")[1:]]
    want_costs = [[str(j)] + years_short(j).split() +
                  [grouped(fixed[j - 1][cost[1]])] +
                  [grouped(want[s][j - 1][cost[0]]) for s in names]
                  for j in horizon(n)]
    if costs_table != want_costs:
        fail(f"the horizon's costs: {costs_table}, the model's {want_costs}")
    k = lines.index("Which has cost less by then, and by how much")
    if lines[k + 1].split()[3:] != names:
        fail(f"the horizon's second heading: {lines[k + 1]!r}")
    got = [t.split() for t in lines[k + 2:lines.index("", k)]]
    exp = [[str(j)] + years_short(j).split() +
           " ".join(cheaper(want[s][j - 1][cost[0]],
                            fixed[j - 1][cost[1]]) for s in names).split()
           for j in horizon(n)]
    if got != exp:
        fail(f"which has cost less by the horizon: {got}, the model's {exp}")
