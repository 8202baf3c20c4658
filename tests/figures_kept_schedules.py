"""The schedules' kept outputs (tests/fixtures/command_line/schedules.txt),
worked out afresh; used by figures_kept_outputs_test.py.

A term set of schedules.txt (an ARM's initial period, its interval, its
first rise, both loans' up-front costs and months asked for) is worked out
by the model of tests/arm_schedule_figures.py, which walks the balance
month by month in exact fractions: a model of its own, not the program's
formulas. Its cost to date is its interest to date and its up-front costs.
"""

import os
import re
from fractions import Fraction

import figures_kept_outputs_test as kept
from arm_schedule_figures import walk as schedule_walk
from figures_kept_json import (check_json, cost_break_even, highest,
                               shown_changes, verdict, with_costs)

fixed = kept.fixed


class Schedule:
    """A term set's terms beyond the six, as its options give them."""

    def __init__(self, v, n, step):
        self.initial = int(v.get("--initial-months", 12))
        self.every = int(v.get("--adjust-every", 12))
        self.first = Fraction(v.get("--first-step", v.get("-s", step)))
        self.costs = (Fraction(v.get("--fixed-costs", "0")),
                      Fraction(v.get("--arm-costs", "0")))
        self.extra = sorted({int(h) for h in v["--horizon"].split(",")}
                            if "--horizon" in v else set())
        self.n = n

    def rises(self, step):
        """At most how much the rate rises, in the schedule's words."""
        return (f"{points(step)} each time" if self.first == step else
                f"{points(self.first)} the first time and {points(step)} "
                "after that")

    def chart_subtitle(self, terms):
        """The chart's subtitle of a term set with a schedule."""
        loan, fix, arm, step, cap, n = terms
        text = (f"{kept.money(loan, cents=False)} over {kept.term_words(n)}. "
                f"Fixed rate {kept.short_percent(fix)}%. ARM from "
                f"{kept.short_percent(arm)}% for {self.initial} months, then "
                f"adjusted every {self.every} months, by at most "
                f"{self.rises(step)}, to a cap of {kept.short_percent(cap)}%.")
        if any(self.costs):
            text += (f" Up-front costs: fixed {kept.money(self.costs[0])}, "
                     f"ARM {kept.money(self.costs[1])}.")
        return text

    def horizon(self):
        return sorted({12 * y for y in (1, 2, 3, 5, 7, 10, 15, 20, 25, 30)
                       if 12 * y <= self.n} | {self.n} | set(self.extra))


def months_of(v):
    """Every month's figures of the term set whose options are `v`, in the
    records that the checks of figures_kept_outputs_test.py read: the
    rate, the payments, the interest to date, the balance owed, and the
    cost to date, of both loans."""
    loan, fix, arm = Fraction(v["-a"]), Fraction(v["-f"]), Fraction(v["-r"])
    step, cap, n = Fraction(v["-s"]), Fraction(v["-c"]), int(v["-m"])
    s = Schedule(v, n, v["-s"])
    a = schedule_walk(loan, arm, cap, n, s.initial, s.every, s.first, step,
                      costs=s.costs[1])
    f = schedule_walk(loan, fix, fix, n, n, 12, Fraction(0), Fraction(0),
                      costs=s.costs[0])
    months = []
    for x, y in zip(a, f):
        m = kept.Month()
        m.j = x["j"]
        m.year, m.month_of_year = (m.j - 1) // 12 + 1, (m.j - 1) % 12 + 1
        m.rate, m.arm_payment, m.fixed_payment = (x["rate"], x["payment"],
                                                  y["payment"])
        m.arm, m.fix = x["interest"], y["interest"]
        # The last payment clears the loan exactly.
        m.arm_balance = x["balance"] if m.j < n else Fraction(0)
        m.fix_balance = y["balance"] if m.j < n else Fraction(0)
        m.arm_cost, m.fix_cost = x["cost"], y["cost"]
        m.rose = x["rose"]
        months.append(m)
    kept.shown_parts(months, loan)
    return (loan, fix, arm, step, cap, n), s, months


def schedule_outputs(folder, name):
    """The outputs kept of schedule `name`: the printout where there is one."""
    suffixes = ("csv", "json", "summary.txt", "svg", "html")
    if os.path.exists(f"{folder}/{name}.printout.txt"):
        suffixes += ("printout.txt",)
    return suffixes


def points(x):
    """A step in the schedule's words: "1 point", "2 points", "0.5 points"."""
    text = kept.short_percent(x)
    return f"{text} {'point' if text == '1' else 'points'}"


def schedule_words(terms, s):
    """The sentence that says the ARM's schedule, as the summary and the
    page say it."""
    loan, fix, arm, step, cap, n = terms
    words = kept.term_words(s.every)  # "12 months (1 year)"
    every = words if s.every >= 12 else f"{s.every} months"
    rises = "at most " + s.rises(step)
    return (f"ARM: {kept.percent(arm)} % for {kept.term_words(s.initial)}, "
            f"then adjusted every {every}: {rises}, never above "
            f"{kept.percent(cap)} %.")


def check_schedule_summary(c, text, terms, months, s):
    """Every line of a schedule's summary: its terms and schedule, the
    payments, the totals with the costs, the break-even and the difference
    in cost to date, and the horizon's table."""
    loan, fix, arm, step, cap, n = terms
    with_costs(months, s.costs)
    lines = text.split("\n")
    c.equal("summary: ends in a line end", lines[-1], "")
    lines = lines[:-1]
    at = [0]

    def take(pattern, where):
        m = re.fullmatch(pattern, lines[at[0]]) if at[0] < len(lines) else None
        if not m:
            c.fail(f"summary: {where}: line {at[0] + 1} is "
                   f"{lines[at[0]] if at[0] < len(lines) else None!r}")
            return None
        at[0] += 1
        return m

    def words_until_blank():
        start = at[0]
        while at[0] < len(lines) and lines[at[0]] != "":
            at[0] += 1
        return " ".join(x.strip() for x in lines[start:at[0]])

    take(re.escape("A fixed-rate loan and an adjustable-rate loan (ARM) "
                   "compared"), "the heading")
    take("", "a blank")
    take("Terms", "the terms' heading")
    m = take(r"  Amount borrowed +(\S+)", "the amount")
    if m:
        c.figure("summary: amount", m[1], loan)
    for label, x, unit, decimals in (
            ("Fixed rate", fix, "%", 4), ("ARM's starting rate", arm, "%", 4),
            ("ARM's initial period", s.initial, "months", 0),
            ("ARM adjusted every", s.every, "months", 0),
            ("ARM's largest first rise", s.first, "percentage points", 4),
            ("ARM's largest later rise", step, "percentage points", 4),
            ("ARM's cap", cap, "%", 4)):
        m = take("  " + re.escape(label) + r" +(\S+) " + unit, label)
        if m:
            c.figure("summary: " + label, m[1],
                     x * 100 if decimals else Fraction(x), decimals)
    m = take(r"  Term +(\S.*)", "the term")
    if m:
        c.equal("summary: term", m[1], kept.term_words(n))
    for label, x in (("fixed loan", s.costs[0]), ("ARM", s.costs[1])):
        m = take(r"  Up-front costs, " + label + r" +(\S+)", "costs")
        if m:
            c.figure("summary: costs, " + label, m[1], x)
    c.equal("summary: the schedule", words_until_blank(),
            schedule_words(terms, s))
    take("", "a blank")
    take("Monthly payments", "the payments' heading")
    m = take(r"  Fixed loan +(\S+)", "the fixed payment")
    if m:
        c.figure("summary: fixed payment", m[1], months[0].fixed_payment)
    for f in shown_changes(months):
        year = "" if f.j == 1 else rf" \(year {f.year}\)"
        m = take(rf"  ARM from month {f.j}{year} +(\S+) at (\S+) %",
                 f"the payment from month {f.j}")
        if m:
            c.figure(f"summary: payment from month {f.j}", m[1],
                     f.arm_payment)
            c.figure(f"summary: rate from month {f.j}", m[2],
                     kept.to_double(f.rate * 100), 4)
    top = highest(months)
    c.equal("summary: the highest payment", words_until_blank(),
            f"The ARM's payment can go as high as {fixed(top.arm_payment, 2)}"
            f" at {kept.percent(top.rate)} % from month {top.j} (year "
            f"{top.year}).")
    c.figures += 3
    take("", "a blank")
    take(r"Over the whole term +Fixed +ARM", "the totals' heading")
    last = months[-1]
    shown = {}
    for label, pair in (
            ("Total interest", (fixed(last.fix, 2), fixed(last.arm, 2))),
            ("Up-front costs", (fixed(s.costs[0], 2), fixed(s.costs[1], 2))),
            ("Interest and costs", None), ("Total paid", None)):
        if pair is None and label == "Interest and costs":
            pair = tuple(kept.shown_total(a, b) for a, b in
                         zip(shown["Total interest"], shown["Up-front costs"]))
        elif pair is None:
            pair = tuple(kept.shown_total(fixed(loan, 2), a)
                         for a in shown["Interest and costs"])
        shown[label] = pair
        m = take("  " + label + r" +(\S+) +(\S+)", label)
        if m:
            c.equal("summary: " + label, (m[1], m[2]), pair)
            c.figures += 2
    take("", "a blank")
    closing = words_until_blank()
    be = cost_break_even(months)
    if be is None or be.j == 1:
        c.fail("summary: a schedule kept must break even after month 1")
    else:
        said = (f"Break-even: in month {be.j} (year {be.year}, month "
                f"{be.month_of_year}) the ARM's cost to date (interest and "
                f"up-front costs), {fixed(be.arm_cost, 2)}, first exceeds the "
                f"fixed loan's, {fixed(be.fix_cost, 2)}.")
        d = Fraction(shown["Interest and costs"][1]) - Fraction(
            shown["Interest and costs"][0])
        said += (f" Over the whole term the ARM costs {fixed(abs(d), 2)} "
                 f"{'more' if d > 0 else 'less'}, with the up-front costs, "
                 "than the fixed loan.")
        c.equal("summary: the break-even and the difference", closing, said)
        c.figures += 3
    take("", "a blank")
    heading = " ".join(words_until_blank().split())
    c.equal("summary: the horizon's heading", heading,
            "Sold or refinanced after so many months: what each loan has "
            "cost by then (interest and up-front costs), what is still owed, "
            "and which has cost less Fixed loan ARM Month In years Cost Owed "
            "Cost Owed Cheaper " + " ".join(
                " ".join(x.split()) for x in lines[at[0] - len(s.horizon()):
                                                   at[0]]))
    rows = lines[at[0] - len(s.horizon()) - 2:at[0]]
    kept.check_horizon(c, rows, months, s.costs, s.extra)
    c.equal("summary: every line read", at[0], len(lines))


def schedule_checks():
    """The checks of a schedule's outputs that differ from a term set's."""
    return {"summary.txt": check_schedule_summary,
            "svg": kept.check_chart, "html": check_schedule_html}


def check_schedule_html(c, text, terms, months, s):
    """A schedule's page: its terms and schedule, the answer in costs to
    date, the totals with the costs, the payments, the horizon with the
    months asked for, every month, and the chart inside it."""
    loan, fix, arm, step, cap, n = terms
    with_costs(months, s.costs)
    page = kept.Page()
    page.feed(text)
    page.close()
    title = (f"Fixed-rate loan or ARM: {kept.money(loan, cents=False)} over "
             f"{kept.term_words(n)}")
    c.equal("page: title and heading",
            (page.tags.get("title"), page.tags.get("h1")), (title, title))
    named = dict(zip(page.terms[::2], page.terms[1::2]))
    c.equal("page: terms", named, {
        "Amount borrowed": fixed(loan, 2), "Term": kept.term_words(n),
        "Fixed-rate loan": kept.percent(fix) + " % for the whole term",
        "Adjustable-rate loan (ARM)": schedule_words(terms, s)[5:],
        "Up-front costs (points and fees)":
            f"fixed loan {fixed(s.costs[0], 2)}, ARM {fixed(s.costs[1], 2)}"})
    c.figures += 7
    last, top, be = months[-1], highest(months), cost_break_even(months)
    d = (Fraction(fixed(last.arm_cost, 2)) - Fraction(fixed(last.fix_cost, 2)))
    c.equal("page: the answer", [page.texts.get(k) for k in (
        "to-the-end", "break-even-answer", "highest")], [
        f"Over the whole term the ARM costs {fixed(abs(d), 2)} "
        f"{'more' if d > 0 else 'less'}, with the up-front costs, than the "
        "fixed loan.",
        f"Break-even: in month {be.j} (year {be.year}, month "
        f"{be.month_of_year}) the ARM's cost to date (interest and up-front "
        f"costs), {fixed(be.arm_cost, 2)}, first exceeds the fixed loan's, "
        f"{fixed(be.fix_cost, 2)}.",
        f"The ARM's payment can go as high as {fixed(top.arm_payment, 2)} at "
        f"{kept.percent(top.rate)} % from month {top.j} (year {top.year}). "
        f"The fixed payment is {fixed(months[0].fixed_payment, 2)} "
        "throughout."])
    c.figures += 8
    interest = [fixed(last.fix, 2), fixed(last.arm, 2)]
    costs = [fixed(s.costs[0], 2), fixed(s.costs[1], 2)]
    both = [kept.shown_total(a, b) for a, b in zip(interest, costs)]
    rows = {r["cells"][0]: r["cells"][1:]
            for r in page.tables.get("answer", []) if r["cells"][0]}
    c.equal("page: totals", rows, {
        "Total interest": interest, "Up-front costs": costs,
        "Interest and costs": both,
        "Total paid": [kept.shown_total(fixed(loan, 2), x) for x in both]})
    c.figures += 8
    starts = shown_changes(months)
    ends = [f.j - 1 for f in starts[1:]] + [n]
    c.equal("page: payments", [
        r["cells"] for r in page.tables.get("schedule", [])[1:]],
        [[f"{f.j}\u2013{e}" if e > f.j else str(f.j),
          kept.percent(f.rate) + " %", fixed(f.arm_payment, 2),
          fixed(f.fixed_payment, 2)] for f, e in zip(starts, ends)])
    expected = []
    for j in s.horizon():
        f = months[j - 1]
        cheaper, by = verdict(f)
        expected.append([str(j), kept.years_short(j), fixed(f.fix_cost, 2),
                         fixed(f.fix_balance, 2), fixed(f.arm_cost, 2),
                         fixed(f.arm_balance, 2), "neither" if cheaper ==
                         "neither" else f"{cheaper.replace('arm', 'ARM')}, "
                         f"{by}"])
    c.equal("page: horizon",
            [r["cells"] for r in page.tables.get("horizon", [])[1:]],
            expected)
    c.figures += 6 * len(expected) + 3 * len(starts)
    shown = [r for r in page.tables.get("months", []) if r["tbody"]
             and len(r["cells"]) == 8]
    c.equal("page: months", len(shown), n)
    for r, f in zip(shown, months):
        mark = f.j == be.j
        c.equal(f"page: month {f.j}", [r["tbody"], r["id"]] + r["cells"],
                [f"year-{f.year}", "break-even" if mark else None,
                 f"{f.j} break-even" if mark else str(f.j),
                 kept.percent(f.rate), fixed(f.arm_payment, 2),
                 fixed(f.fixed_payment, 2), fixed(f.arm, 2),
                 fixed(f.fix, 2), fixed(f.arm_balance, 2),
                 fixed(f.fix_balance, 2)])
        c.figures += 7
    start, end = text.find("<svg"), text.find("</svg>")
    kept.check_chart(c, text[start:end + 6], terms, months, s)
