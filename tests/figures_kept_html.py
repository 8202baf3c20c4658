"""The check of the HTML page against the exact model: its title and
heading, the terms, the answer in costs to date, the totals, the payments,
the horizon with the months asked for, every month, and the chart inside
it."""

from fractions import Fraction
from html.parser import HTMLParser

from figures_kept_model import (break_even, dearer, fixed, horizon_months,
                                percent, shown_greater, term_words)
from figures_kept_words import (grouped, money, people, schedule_words,
                                shown_total, years_short)
from figures_kept_chart import check_chart


class Page(HTMLParser):
    """A page's parts: its title and heading, the terms' names and values,
    each table's rows (cells' texts, the row's id and its group's) by the
    section they are in, the text of each element with an id, and the
    inline chart's markup."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tags, self.terms, self.tables, self.texts = {}, [], {}, {}
        self.section = self.tbody = self.row = self.cell = None
        self.open = []  # (tag, id, text pieces) of elements being read
        self.svg = ""

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "section":
            self.section = a.get("id")
        elif tag == "tbody":
            self.tbody = a.get("id")
        elif tag == "tr":
            self.row = {"id": a.get("id"), "tbody": self.tbody, "cells": []}
        elif tag in ("td", "th") and self.row is not None:
            self.cell = []
        ident = a.get("id") or (tag if tag in ("title", "h1", "dt", "dd")
                                else None)
        if ident:
            self.open.append((tag, ident, []))

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.cell is not None:
            self.row["cells"].append("".join(self.cell).strip())
            self.cell = None
        elif tag == "tr" and self.row is not None:
            self.tables.setdefault(self.section, []).append(self.row)
            self.row = None
        elif tag == "tbody":
            self.tbody = None
        if self.open and self.open[-1][0] == tag:
            _, name, pieces = self.open.pop()
            words = " ".join("".join(pieces).split())
            if tag in ("dt", "dd"):
                self.terms.append(words)
            elif tag in ("title", "h1"):
                self.tags.setdefault(tag, words)  # not the chart's
            else:
                self.texts[name] = words

    def handle_data(self, data):
        if self.cell is not None:
            self.cell.append(data)
        for _, _, pieces in self.open:
            pieces.append(data)


def check_html(c, text, terms, months, sched):
    """The page's title, terms, answer, tables and inline chart against the
    same exact figures as the other outputs."""
    loan, fix, arm, step, cap, n = terms
    page = Page()
    page.feed(text)
    page.close()
    title = f"Fixed-rate loan or ARM: {money(loan, cents=False)} over " \
            f"{term_words(n)}"
    c.equal("page: title", page.tags.get("title"), title)
    c.equal("page: heading", page.tags.get("h1"), title)
    named = dict(zip(page.terms[::2], page.terms[1::2]))
    c.money("page: amount", named.get("Amount borrowed"), loan)
    c.equal("page: term", named.get("Term"), term_words(n))
    c.equal("page: fixed rate", named.get("Fixed-rate loan"),
            percent(fix) + " % for the whole term")
    schedule = named.get("Adjustable-rate loan (ARM)", "")
    note = (" The cap lies below the starting rate, so the ARM's rate never "
            "changes." if cap < arm else "")
    c.equal("page: the ARM's start", schedule.split(" for ")[0],
            percent(arm) + " %")
    c.equal("page: the ARM's cap", schedule.endswith(
        "never above " + percent(cap) + " %." + note), True)
    if sched.custom:
        c.equal("page: the ARM's schedule", schedule,
                schedule_words(terms, sched) + ".")
    if sched.costs:
        c.equal("page: up-front costs",
                named.get("Up-front costs (points and fees)"),
                f"fixed loan {people(sched.fix_costs)}, ARM "
                f"{people(sched.arm_costs)}")
        c.figures += 2

    first, last = months[0], months[-1]
    top = first
    for f in months:
        if shown_greater(f.arm_payment, top.arm_payment):
            top = f
    be = break_even(months)
    what = ("cost to date (interest and up-front costs)" if sched.costs
            else "interest to date")
    if be is None:
        said = (f"Break-even: none. The ARM's {what} stays at or "
                "below the fixed loan's for the whole term.")
    elif be.j == 1 and all(dearer(f) for f in months):
        said = (f"Break-even: none. The ARM costs more from month 1, when its "
                f"{what}, {people(be.cost_arm)}, exceeds the fixed "
                f"loan's, {people(be.cost_fix)}, and it stays above the "
                f"fixed loan's in every month: the ARM is never the cheaper "
                "loan.")
    else:
        said = (f"Break-even: in month {be.j} (year {be.year}, month "
                f"{be.month_of_year}) the ARM's {what}, "
                f"{people(be.cost_arm)}, first exceeds the fixed loan's, "
                f"{people(be.cost_fix)}.")
    c.equal("page: break-even", page.texts.get("break-even-answer"), said)
    # The difference is that of the shown costs to date, costs included.
    d = Fraction(fixed(last.cost_arm, 2)) - Fraction(fixed(last.cost_fix, 2))
    how = ", with the up-front costs," if sched.costs else " in interest"
    c.equal("page: the whole term", page.texts.get("to-the-end"),
            f"Over the whole term the ARM costs {people(abs(d))} "
            f"{'more' if d > 0 else 'less'}{how} than the fixed loan."
            if d else f"Over the whole term both loans cost "
            f"{people(last.cost_arm)}{how.rstrip(',')}.")
    c.equal("page: highest payment", page.texts.get("highest"),
            f"The ARM's payment can go as high as {people(top.arm_payment)}"
            f" at {percent(top.rate)} % from month {top.j} (year {top.year})."
            f" The fixed payment is {people(first.fixed_payment)} "
            "throughout.")
    c.figures += 8

    rows = {r["cells"][0]: r["cells"][1:]
            for r in page.tables.get("answer", []) if r["cells"][0]}
    interest = [fixed(last.fix, 2), fixed(last.arm, 2)]
    if sched.costs:
        costs = [fixed(sched.fix_costs, 2), fixed(sched.arm_costs, 2)]
        both = [shown_total(a, b) for a, b in zip(interest, costs)]
        totals = {"Total interest": interest, "Up-front costs": costs,
                  "Interest and costs": both}
    else:
        both = interest
        totals = {"Total interest": interest}
    totals["Total paid"] = [shown_total(fixed(loan, 2), x) for x in both]
    c.equal("page: totals", rows,
            {k: [grouped(x) for x in v] for k, v in totals.items()})
    starts = [f for f in months if f.j == 1 or f.rose]
    ends = [f.j - 1 for f in starts[1:]] + [n]
    c.equal("page: payments", page.tables.get("schedule", [])[1:] and [
        r["cells"] for r in page.tables["schedule"][1:]],
        [[f"{f.j}\u2013{e}" if e > f.j else str(f.j), percent(f.rate) + " %",
          people(f.arm_payment), people(f.fixed_payment)]
         for f, e in zip(starts, ends)])
    wanted = horizon_months(n, sched)
    expected = []
    for j in wanted:
        f = months[j - 1]
        dj = Fraction(fixed(f.cost_fix, 2)) - Fraction(fixed(f.cost_arm, 2))
        expected.append([str(j), years_short(j), people(f.cost_fix),
                         people(f.fix_balance), people(f.cost_arm),
                         people(f.arm_balance),
                         "neither" if dj == 0 else f"ARM, {people(dj)}"
                         if dj > 0 else f"fixed, {people(-dj)}"])
    c.equal("page: horizon",
            [r["cells"] for r in page.tables.get("horizon", [])[1:]],
            expected)
    c.figures += 6 * len(expected) + 3 * len(starts) + 4

    shown = [r for r in page.tables.get("months", []) if r["tbody"]
             and len(r["cells"]) == (10 if sched.costs else 8)]
    c.equal("page: months", len(shown), n)
    for r, f in zip(shown, months):
        mark = be is not None and f.j == be.j and said.startswith(
            "Break-even: in")
        c.equal(f"page: month {f.j}", [r["tbody"], r["id"]] + r["cells"],
                [f"year-{f.year}", "break-even" if mark else None,
                 f"{f.j} break-even" if mark else str(f.j),
                 percent(f.rate), people(f.arm_payment),
                 people(f.fixed_payment), people(f.arm),
                 people(f.fix), people(f.arm_balance),
                 people(f.fix_balance)] + ([
                     people(f.cost_arm), people(f.cost_fix)]
                     if sched.costs else []))
        c.figures += 9 if sched.costs else 7
    start, end = text.find("<svg"), text.find("</svg>")
    check_chart(c, text[start:end + 6], terms, months, sched)
