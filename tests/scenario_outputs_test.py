#!/usr/bin/env python3
"""The kept outputs of the term sets that name scenarios
(tests/fixtures/command_line/scenarios.txt), worked out afresh.

Each scenario's months are walked by the exact model of
tests/arm_schedule_figures.py (note_rates for the rates the note sets,
walk_rates for the balance month by month in exact fractions), the fixed
loan by the same walk at its one rate. Then:

- the CSV: its header is the month's columns, each month's interest and
  principal of both loans, and `scenario` last, its
  records each scenario's months in the order named, and every field of
  every record is the model's figure as shown (rates to 4 decimals, money
  to the cent; a cost to date is the interest to date as shown plus the
  costs as shown);
- the JSON: its top-level `scenario` names the first scenario, and
  `scenarios` holds an object a scenario, in order, whose months are the
  CSV's records, whose totals are the last month's, and whose break-even
  month is the first whose ARM cost to date shows above the fixed loan's;
  the top-level payments, summary and months are the first scenario's;
- the summary, in either of its forms: side by side, a column a scenario
  (every line at most 80 characters): each scenario's words; the fixed
  payment; the months from which some scenario's payment or rate shows
  new, each scenario's payment and rate in force, each one's highest
  payment and the month it first shows in; the totals of the fixed loan
  and each scenario; each break-even month with both loans' costs to date
  in it; which loan costs less over the term and by how much; and for each
  month of the horizon every loan's cost to date and which has cost less,
  by how much, each difference that of the costs as shown. One scenario
  after another (the term sets of SEQUENTIAL, whose columns would be wider
  than 80): each scenario's heading line, its total interest and its
  break-even month, in order.

The chart: each scenario's curve named, every curve within the panel; the
page: each scenario's answer, named. The horizon tables of the form one
after another and the figures of the page and the chart are not worked
out here.
Usage: scenario_outputs_test.py FIXTURES_DIR; exits 0 when all holds."""

import csv
import io
import json
import os
import re
import sys
from fractions import Fraction as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from arm_schedule_figures import (cents, note_rates, percent,  # noqa: E402
                                  walk_rates)

WORDS = {
    "worst": "worst case: every adjustment as high as the caps allow",
    "unchanged": "index unchanged: the rate moves toward the index plus the "
                 "margin as far as the caps allow",
    "best": "best case: every adjustment as low as the caps allow, down to "
            "the floor",
}
# The term sets whose summary gives the scenarios one after another: ten
# million at 10.75 % shows payments of 63,206.64, which make the payments'
# columns of three scenarios wider than 80 characters.
SEQUENTIAL = {"wide-scenarios"}
COLUMNS = ["month", "year", "month_of_year", "arm_rate_percent",
           "arm_payment", "fixed_payment", "arm_interest_to_date",
           "fixed_interest_to_date", "arm_balance", "fixed_balance"]
COSTS = ["arm_cost_to_date", "fixed_cost_to_date"]
SPLITS = ["arm_interest", "arm_principal", "fixed_interest",
          "fixed_principal"]


def with_splits(records, loan):
    """`records` (the model's, as shown) each followed by its month's
    interest and principal of both loans: the interest to date as shown
    less the month before's, and the balance as shown of the month before
    (before the first month, the amount) less the month's."""
    out = []
    before = ["0.00", "0.00", f"{loan}.00", f"{loan}.00"]
    for r in records:
        now = [r[6], r[7], r[8], r[9]]
        d = [F(now[k]) - F(before[k]) for k in (0, 1)] + [
            F(before[k]) - F(now[k]) for k in (2, 3)]
        out.append(r + [f"{float(x):.2f}" for x in (d[0], d[2], d[1], d[3])])
        before = now
    return out


def rate(text):
    """A rate as written: a fraction, or a percent with its sign."""
    return F(text[:-1]) / 100 if text.endswith("%") else F(text)


def options(words):
    """The term set's options, each with its value."""
    return {words[k]: words[k + 1] for k in range(0, len(words), 2)}


def expected_months(v, scenario):
    """Each month's CSV record as the model shows it, without `scenario`."""
    loan, n = int(v["-a"]), int(v["-m"])
    start, cap, step = rate(v["-r"]), rate(v["-c"]), rate(v["-s"])
    first = rate(v.get("--first-step", v["-s"]))
    margin = rate(v.get("--margin", "0"))
    floor = rate(v["--floor"]) if "--floor" in v else margin
    costs = (F(v.get("--fixed-costs", "0")), F(v.get("--arm-costs", "0")))
    rates = note_rates(start, cap, n, int(v.get("--initial-months", 12)),
                       int(v.get("--adjust-every", 12)), first, step,
                       scenario=scenario, floor=floor, margin=margin,
                       index=rate(v.get("--index", "0")))
    arm = walk_rates(loan, start, n, rates)
    fixed = walk_rates(loan, rate(v["-f"]), n, {})
    records = []
    for a, f in zip(arm, fixed):
        j = a["j"]
        row = [str(j), str((j - 1) // 12 + 1), str((j - 1) % 12 + 1),
               percent(a["rate"]), cents(a["payment"]), cents(f["payment"]),
               cents(a["interest"]), cents(f["interest"]),
               cents(a["balance"]) if j < n else "0.00",
               cents(f["balance"]) if j < n else "0.00"]
        if any(costs):
            row += [f"{float(F(cents(a['interest'])) + costs[1]):.2f}",
                    f"{float(F(cents(f['interest'])) + costs[0]):.2f}"]
        records.append(row)
    return records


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


def shown_number(key, x):
    """A JSON month's number under `key` as the CSV writes it."""
    if isinstance(x, int):
        return str(x)
    return f"{x:.{4 if key.endswith('percent') else 2}f}"


def grouped(text):
    """Money written with two decimals ("1234567.50") as the summary writes
    it for people: a comma between each group of three digits before the
    point ("1,234,567.50")."""
    sign = "-" if text.startswith("-") else ""
    whole, point, rest = text[len(sign):].partition(".")
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    return sign + ",".join([whole] + groups) + point + rest


def check(fixtures, name, words, failures):
    v = options(words)
    names = v["--scenario"].split(",")
    with_costs = "--fixed-costs" in v or "--arm-costs" in v
    want = {s: with_splits(expected_months(v, s), int(v["-a"]))
            for s in names}

    def fail(what):
        failures.append(f"{name}: {what}")

    with open(os.path.join(fixtures, name + ".csv"), newline="",
              encoding="utf-8") as f:
        table = list(csv.reader(io.StringIO(f.read())))
    header = COLUMNS + (COSTS if with_costs else []) + SPLITS + ["scenario"]
    if table[0] != header:
        fail(f"the CSV's header is {table[0]}")
    rows = table[1:]
    expected_rows = [r + [s] for s in names for r in want[s]]
    if len(rows) != len(expected_rows):
        fail(f"the CSV has {len(rows)} records, not {len(expected_rows)}")
    for got, exp in zip(rows, expected_rows):
        if got != exp:
            fail(f"CSV month {exp[0]} of {exp[-1]}: {got}, the model's {exp}")
            break

    with open(os.path.join(fixtures, name + ".json"), encoding="utf-8") as f:
        doc = json.load(f)
    if doc.get("scenario") != WORDS[names[0]]:
        fail(f"the JSON's scenario is {doc.get('scenario')!r}")
    listed = doc.get("scenarios", [])
    if [s.get("name") for s in listed] != names:
        fail(f"the JSON's scenarios are {[s.get('name') for s in listed]}")
    for key in ("payments", "summary", "months"):
        if listed and doc.get(key) != listed[0].get(key):
            fail(f"the JSON's {key} is not the first scenario's")
    for s in listed:
        records = want.get(s.get("name"), [])
        months = s.get("months", [])
        shown = [[shown_number(k, m[k]) for k in header[:-1]]
                 for m in months]
        if shown != records:
            fail(f"the JSON's months of {s['name']} are not the model's")
        last = records[-1]
        total = s["summary"]["total_interest"]
        if (f"{total['arm']:.2f}", f"{total['fixed']:.2f}") != (last[6],
                                                                 last[7]):
            fail(f"the JSON's total interest of {s['name']} is {total}")
        if s["summary"]["break_even_month"] != break_even(records,
                                                          with_costs):
            fail(f"the JSON's break-even of {s['name']} is "
                 f"{s['summary']['break_even_month']}")

    with open(os.path.join(fixtures, name + ".summary.txt"),
              encoding="utf-8") as f:
        summary = f.read()
    check_chart_and_page(fixtures, name, names, fail)
    side_by_side = "The ARM in each scenario, a column each below:" in summary
    if side_by_side == (name in SEQUENTIAL):
        fail("the summary gives its scenarios " +
             ("side by side" if side_by_side else "one after another"))
        return
    if side_by_side:
        check_columns(summary, v, names, want, with_costs, fail)
        return
    headings = [m.start() for m in re.finditer(r"^ARM: (?!\d)", summary,
                                               re.M)]
    if len(headings) != len(names):
        fail(f"the summary names {len(headings)} scenarios")
        return
    for k, s in enumerate(names):
        part = summary[headings[k]:headings[k + 1] if k + 1 < len(names)
                       else len(summary)]
        if " ".join(part.split("\n\n")[0].split()) != f"ARM: {WORDS[s]}.":
            fail(f"the summary's heading of {s}: {part.splitlines()[0]!r}")
        last = want[s][-1]
        m = re.search(r"^  Total interest +(\S+) +(\S+)$", part, re.M)
        if not m or (m[1], m[2]) != (grouped(last[7]), grouped(last[6])):
            fail(f"the summary's total interest of {s}: "
                 f"{m[0] if m else None}")
        be = break_even(want[s], with_costs)
        m = re.search(r"^Break-even: in month (\d+) ", part, re.M)
        if (int(m[1]) if m else None) != be:
            fail(f"the summary's break-even of {s}: {m[0] if m else None}, "
                 f"the model's {be}")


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


def check_columns(summary, v, names, want, with_costs, fail):
    """The summary's scenarios side by side against the model's months."""
    lines = summary.splitlines()
    for line in lines:
        if len(line) > 80:
            fail(f"the summary's line is wider than 80: {line!r}")
    at = lines.index("The ARM in each scenario, a column each below:")
    listed = " ".join(" ".join(lines[at + 1:lines.index("", at)]).split())
    expected = " ".join(f"{s} {WORDS[s]}." for s in names)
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
    words = [cheaper(last[s][cost[0]], last[s][cost[1]]) for s in names]
    if (row("Cheaper over the term") != [w.split(",")[0] for w in words] or
            row("  by") != [w.split(", ")[1] if "," in w else "0.00"
                            for w in words]):
        fail(f"which costs less over the term: "
             f"{row('Cheaper over the term')} {row('  by')}, not {words}")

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


def check_chart_and_page(fixtures, name, names, fail):
    """The chart's fan: the first scenario's curve, then each other's,
    named in the legend, every vertex within the interest panel (the scales
    take in every scenario); the page's answer of each scenario."""
    with open(os.path.join(fixtures, name + ".svg"), encoding="utf-8") as f:
        svg = f.read()
    if f'id="scenario" text-anchor="end" font-size="11">ARM: ' \
            f'{WORDS[names[0]]}</text>' not in svg:
        fail("the chart does not name its first scenario")
    if f">ARM, {names[0]} (total " not in svg:
        fail(f"the chart's legend does not name {names[0]}")
    for s in names[1:]:
        m = re.search(f'<path id="arm-curve-{s}"[^>]* d="([^"]*)"', svg)
        if not m:
            fail(f"the chart has no curve of {s}")
            continue
        ys = [float(y) for y in re.findall(r"[ML][0-9.]+,([0-9.]+)", m[1])]
        if not ys or min(ys) < 100 or max(ys) > 420:
            fail(f"the chart's curve of {s} leaves the panel")
        if f">ARM, {s}</text>" not in svg or f'id="arm-rate-{s}"' not in svg:
            fail(f"the chart's legend or rate band lacks {s}")
    with open(os.path.join(fixtures, name + ".html"), encoding="utf-8") as f:
        page = f.read()
    for k, s in enumerate(names):
        tail = "" if k == 0 else "-" + s
        if (f'<section id="answer{tail}">' not in page or
                f'<p id="scenario{tail}">ARM: {WORDS[s]}.</p>' not in page):
            fail(f"the page has no answer of {s}")


def main():
    fixtures = sys.argv[1]
    failures = []
    with open(os.path.join(fixtures, "scenarios.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, *words = line.split()
            check(fixtures, name, words, failures)
    for f in failures:
        print(f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
