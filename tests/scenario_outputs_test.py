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
  break-even month, in order. The form side by side is read in
  scenario_summary_columns.py.

The chart: each scenario's curve named, every curve within the panel, the
break-even mark named as the first scenario's; the page: each scenario's
answer, named; each scenario's payments table (the months from 1 and from
each month whose ARM rate or payment shows new, the rate and both
payments) and horizon table (each month of the horizon, both loans' costs
to date and balances, which has cost less and by how much, the difference
of the costs as shown), in the order named, each caption naming its
scenario; and one month-by-month table, the first scenario's, every month
as the model shows it, its caption naming that scenario and pointing to
the CSV and the JSON, its break-even row that scenario's. The horizon
tables of the summary's form one after another and the chart's other
figures are not worked out here.
Usage: scenario_outputs_test.py FIXTURES_DIR; exits 0 when all holds."""

import csv
import html
import io
import json
import os
import re
import sys
from fractions import Fraction as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from arm_schedule_figures import (cents, note_rates, percent,  # noqa: E402
                                  walk_rates)
from scenario_summary_columns import (break_even, check_columns,  # noqa: E402
                                      course, grouped)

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


def shown_number(key, x):
    """A JSON month's number under `key` as the CSV writes it."""
    if isinstance(x, int):
        return str(x)
    return f"{x:.{4 if key.endswith('percent') else 2}f}"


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
    check_chart_and_page(fixtures, name, names, want[names[0]], with_costs,
                         fail)
    check_page_tables(fixtures, name, v, names, want, with_costs, fail)
    side_by_side = "The ARM in each scenario, a column each below:" in summary
    if side_by_side == (name in SEQUENTIAL):
        fail("the summary gives its scenarios " +
             ("side by side" if side_by_side else "one after another"))
        return
    if side_by_side:
        check_columns(summary, v, names, want, with_costs, WORDS, fail)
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


def check_chart_and_page(fixtures, name, names, want_first, with_costs,
                         fail):
    """The chart's fan: the first scenario's curve, then each other's,
    named in the legend, every vertex within the interest panel (the scales
    take in every scenario); the page's answer of each scenario."""
    with open(os.path.join(fixtures, name + ".svg"), encoding="utf-8") as f:
        svg = f.read()
    if f'id="scenario" text-anchor="end" font-size="11">ARM: ' \
            f'{WORDS[names[0]]}</text>' not in svg:
        fail("the chart does not name its first scenario")
    be = course(want_first, with_costs)[0]
    if be and (f">Break-even (ARM, {names[0]}): month {be} (" not in svg or
               f">Break-even (ARM, {names[0]}), month {be}<" not in svg):
        fail(f"the chart's break-even mark is not named {names[0]}'s, "
             f"month {be}")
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


def title(scenario):
    """The scenario as the page names it in a caption: its words up to
    their colon."""
    return WORDS[scenario].split(":")[0]


def table_rows(table):
    """Each row of an HTML table's body: its heading, then its cells, the
    page's references read back."""
    rows = []
    for head, cells in re.findall(
            r'<tr(?: id="break-even")?><th scope="row">(.*?)</th>(.*?)</tr>',
            table):
        cells = re.findall(r"<td[^>]*>(.*?)</td>", cells)
        rows.append([html.unescape(c) for c in [head] + cells])
    return rows


def horizon_months(n, extra):
    """The months of the horizon table: whole years 1, 2, 3, 5, 7, 10, 15,
    20, 25 and 30 within the term, its last month and each named."""
    years = [12 * y for y in (1, 2, 3, 5, 7, 10, 15, 20, 25, 30)]
    return sorted({j for j in years + [n] + extra if 1 <= j <= n})


def years_short(j):
    out = f"{j // 12} yr{'s' if j // 12 != 1 else ''}" if j >= 12 else ""
    if j % 12:
        out += (" " if out else "") + \
            f"{j % 12} mo{'s' if j % 12 != 1 else ''}"
    return out


def check_page_tables(fixtures, name, v, names, want, with_costs, fail):
    """The page's payments and horizon tables, one a scenario in the order
    named, and its one month-by-month table of the first scenario."""
    with open(os.path.join(fixtures, name + ".html"), encoding="utf-8") as f:
        page = f.read()
    n = int(v["-m"])
    extra = [int(j) for j in v.get("--horizon", "").split(",") if j]
    for part, section in (("schedule", "Payments"),
                          ("horizon", "If you sell or refinance")):
        m = re.search(f'<section id="{part}">\n<h2>{section}</h2>\n(.*?)'
                      f'</section>', page, re.S)
        ids = re.findall(r'<table id="([^"]*)">', m[1]) if m else []
        if ids != [f"{part}-{s}" for s in names]:
            fail(f"the page's {part} tables are {ids}")
    for s in names:
        records = want[s]
        schedule = re.search(
            f'<table id="schedule-{s}">\n<caption>(.*?)</caption>(.*?)'
            f'</table>', page, re.S)
        if not schedule or html.unescape(schedule[1]) != (
                f"Monthly payments, {title(s)}: the ARM's, from each month "
                "its rate changes, and the fixed loan's"):
            fail(f"the page's payments caption of {s}: "
                 f"{schedule[1] if schedule else None}")
            continue
        starts = [k for k, r in enumerate(records)
                  if k == 0 or r[3:5] != records[k - 1][3:5]]
        expected = []
        for i, k in enumerate(starts):
            to = starts[i + 1] if i + 1 < len(starts) else n
            months = f"{k + 1}\u2013{to}" if to > k + 1 else str(k + 1)
            r = records[k]
            expected.append([months, r[3] + " %", grouped(r[4]),
                             grouped(r[5])])
        got = table_rows(schedule[2])
        if got != expected:
            fail(f"the page's payments of {s}: {got}, the model's {expected}")
        horizon = re.search(
            f'<table id="horizon-{s}">\n<caption>(.*?)</caption>(.*?)'
            f'</table>', page, re.S)
        paid = ("interest and up-front costs" if with_costs
                else "the interest paid")
        if not horizon or html.unescape(horizon[1]) != (
                f"Sold or refinanced after so many months, {title(s)}: what "
                f"each loan has cost by then ({paid}), what is still owed, "
                "and which has cost less"):
            fail(f"the page's horizon caption of {s}: "
                 f"{horizon[1] if horizon else None}")
            continue
        expected = []
        for j in horizon_months(n, extra):
            r = records[j - 1]
            arm, fixed = (r[10], r[11]) if with_costs else (r[6], r[7])
            d = F(arm) - F(fixed)
            cheaper = (f"fixed, {grouped(f'{float(d):.2f}')}" if d > 0 else
                       f"ARM, {grouped(f'{float(-d):.2f}')}" if d < 0 else
                       "neither")
            expected.append([str(j), years_short(j), grouped(fixed),
                             grouped(r[9]), grouped(arm), grouped(r[8]),
                             cheaper])
        got = table_rows(horizon[2])
        if got != expected:
            fail(f"the page's horizon of {s}: {got}, the model's {expected}")
    months = re.search(r'<section id="months">\n<h2>Month by month</h2>\n'
                       r'<table>\n<caption>(.*?)</caption>(.*?)</section>',
                       page, re.S)
    if not months or "<table" in months[2]:
        fail("the page has not one month-by-month table")
        return
    caption = html.unescape(months[1])
    if (not caption.startswith(f"Every month, {title(names[0])}: ") or
            not caption.endswith(". The ARM's figures are the first "
                                 "scenario's; the CSV and the JSON (--csv, "
                                 "--json) give every scenario's months")):
        fail(f"the page's month table's caption: {caption!r}")
    first = want[names[0]]
    shown = [[str(int(r[0]))] + [r[3]] + [grouped(x) for x in
                                           r[4:12 if with_costs else 10]]
             for r in first]
    got = table_rows(months[2])
    got = [[r[0].split("<")[0]] + r[1:] for r in got]
    if got != shown:
        bad = next((k for k in range(min(len(got), len(shown)))
                    if got[k] != shown[k]), min(len(got), len(shown)))
        fail(f"the page's month {bad + 1}: "
             f"{got[bad] if bad < len(got) else None}, the model's (of "
             f"{names[0]}) {shown[bad] if bad < len(shown) else None}")
    be = break_even(first, with_costs)
    marked = re.search(r'<tr id="break-even"><th scope="row">(\d+)<', page)
    if (int(marked[1]) if marked else None) != (be or None):
        fail(f"the page marks month {marked[1] if marked else None} as the "
             f"break-even, the model's of {names[0]} {be}")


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
