#!/usr/bin/env python3
"""The HTML page's figures against the JSON document and the CSV table of
the same run: every month, the payments, the totals, the break-even, the
highest payment and the horizon rows, read back with Python's own HTML and
JSON parsers.

Usage: figures_html_against_json_and_csv_test.py [EMULATOR WORDS...] PROGRAM

In a build for another kind of machine the emulator's words come first.
"""
import json
import subprocess
import sys
import tempfile
from decimal import Decimal, localcontext
from html.parser import HTMLParser

from figures_kept_words import grouped

PROGRAM = sys.argv[1:]  # the emulator's words, if any, and the program
FAILURES = []

EXAMPLE = ["-a", "90000", "-f", ".07", "-r", ".045", "-s", ".01", "-c",
           ".095"]
FIVE_SIX = ["-a", "300000", "-f", ".065", "-r", ".055", "--initial-months",
            "60", "--adjust-every", "6", "--first-step", ".02", "-s", ".01",
            "-c", ".105", "-m", "360", "--fixed-costs", "3000",
            "--arm-costs", "1500"]


def check(what, shown, expected):
    if shown != expected:
        FAILURES.append(f"{what}: {shown!r}, expected {expected!r}")


class Page(HTMLParser):
    """The tables of a page by the id of their section: for each row its
    cells' texts, the id of the row and of its row group; and the text of
    every element with an id."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tables = {}
        self.texts = {}
        self.section = None
        self.tbody = None
        self.row = None
        self.cell = None
        self.open_ids = []  # (tag, id, text pieces) of elements being read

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
        if "id" in a:
            self.open_ids.append((tag, a["id"], []))

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.cell is not None:
            self.row["cells"].append("".join(self.cell).strip())
            self.cell = None
        elif tag == "tr" and self.row is not None:
            self.tables.setdefault(self.section, []).append(self.row)
            self.row = None
        elif tag == "tbody":
            self.tbody = None
        if self.open_ids and self.open_ids[-1][0] == tag:
            _, name, pieces = self.open_ids.pop()
            self.texts[name] = " ".join(" ".join(pieces).split())

    def handle_data(self, data):
        if self.cell is not None:
            self.cell.append(data)
        for _, _, pieces in self.open_ids:
            pieces.append(data)


def exact_break_even(loan, fixed, start, step, cap, length, upto):
    """The first month, up to `upto`, in which the ARM's interest to date
    shows above the fixed loan's, worked out in 80 significant digits:
    both balances walked month by month, the ARM's rate rising by `step` a
    year from month 13 up to `cap` and its balance re-amortised over the
    months left then."""
    with localcontext() as c:
        c.prec = 80

        def factor(rate, months):
            r = rate / 12
            return (1 - 1 / (1 + r) ** months) / r

        def shown(x):
            return x.quantize(Decimal("0.01"))

        fix_payment = loan / factor(fixed, length)
        rate = start
        arm_payment = loan / factor(rate, length)
        fix_balance = arm_balance = Decimal(loan)
        fix_interest = arm_interest = Decimal(0)
        for j in range(1, upto + 1):
            if j > 12 and (j - 1) % 12 == 0 and rate < cap:
                rate = min(rate + step, cap)
                arm_payment = arm_balance / factor(rate, length - j + 1)
            fix_interest += fix_balance * fixed / 12
            fix_balance += fix_balance * fixed / 12 - fix_payment
            arm_interest += arm_balance * rate / 12
            arm_balance += arm_balance * rate / 12 - arm_payment
            if shown(arm_interest) > shown(fix_interest):
                return j
    return None


def run(name, args):
    """The page, the JSON document (its numbers as written) and the CSV's
    records of one run writing all three."""
    with tempfile.TemporaryDirectory() as d:
        r = subprocess.run(PROGRAM + args + [
            "--html=" + d + "/t.html", "--json=" + d + "/t.json",
            "--csv=" + d + "/t.csv"], capture_output=True, text=True,
            check=False)
        check(name + ": status", (r.returncode, r.stderr), (0, ""))
        page = Page()
        with open(d + "/t.html", encoding="utf-8") as f:
            page.feed(f.read())
        page.close()
        with open(d + "/t.json", encoding="utf-8") as f:
            doc = json.load(f, parse_float=Decimal)
        with open(d + "/t.csv", encoding="utf-8", newline="") as f:
            records = [line.split(",")
                       for line in f.read().split("\r\n")[1:-1]]
    return page, doc, records


def text(x):
    """A JSON number as the document writes it: "598.77", "4.5000", "12"."""
    return str(x)


def plain(t):
    """A figure the page writes for people, as a Decimal."""
    return Decimal(t.replace(",", ""))


def agree(name, args, marked):
    """The page against the JSON and the CSV of `args`; `marked` is the
    month whose row the page marks as the break-even, or None."""
    page, doc, records = run(name, args)
    s = doc["summary"]
    costs = doc["terms"]["fixed_costs"] != 0 or doc["terms"]["arm_costs"] != 0

    # Every month: its row group is its year, its cells the CSV's and the
    # JSON's figures; with up-front costs, each loan's cost to date too,
    # its interest to date as shown and its costs as shown.
    columns = 10 if costs else 8
    rows = [r for r in page.tables.get("months", [])
            if r["tbody"] is not None and len(r["cells"]) == columns]
    check(name + ": months", (len(rows), len(records)),
          (len(doc["months"]), len(doc["months"])))
    fields = ["arm_rate_percent", "arm_payment", "fixed_payment",
              "arm_interest_to_date", "fixed_interest_to_date",
              "arm_balance", "fixed_balance"]
    if costs:
        fields += ["arm_cost_to_date", "fixed_cost_to_date"]
    bad = 0
    dearer = None
    for row, m, rec in zip(rows, doc["months"], records):
        cells = row["cells"]
        month = cells[0].split()[0]
        shown = [month, row["tbody"][len("year-"):]] + cells[1:]
        want = ([text(m["month"]), text(m["year"]),
                 text(m["arm_rate_percent"])] +
                [grouped(text(m[k])) for k in fields[1:]])
        # The CSV's last four fields, each month's interest and principal,
        # the page does not show.
        from_csv = [rec[0], rec[1], rec[3]] + [grouped(x) for x in rec[4:-4]]
        sums = True
        if costs:
            sums = (plain(cells[8]) == plain(cells[4]) +
                    doc["terms"]["arm_costs"] and plain(cells[9]) ==
                    plain(cells[5]) + doc["terms"]["fixed_costs"])
            if dearer is None and plain(cells[8]) > plain(cells[9]):
                dearer = int(month)
        if (shown != want or shown != from_csv or len(rec) != columns + 6
                or not sums):
            bad += 1
            if bad <= 3:
                check(f"{name}: month {month}", shown, want)
                check(f"{name}: month {month} in the CSV", shown, from_csv)
    check(name + ": months that differ", bad, 0)
    marks = [r["cells"][0] for r in rows if r["id"] == "break-even"]
    check(name + ": the marked row",
          marks, [] if marked is None else [f"{marked} break-even"])
    if costs:
        # The marked row is the first whose cost columns show the ARM's
        # above the fixed loan's.
        check(name + ": the marked row's costs", dearer, marked)

    # The payments: the ARM's from month 1 and from every rise.
    schedule = [r["cells"] for r in page.tables.get("schedule", [])
                if r["tbody"] is None and r["cells"][0] != "Months"]
    check(name + ": payments",
          [(c[0].split("\u2013")[0], c[1], c[2], c[3]) for c in schedule],
          [(text(p["month"]), text(p["rate_percent"]) + " %",
            grouped(text(p["payment"])), grouped(text(s["fixed_payment"])))
           for p in doc["payments"]])

    # The answer: the highest payment, the break-even, the totals.
    check(name + ": highest payment",
          f"as high as {grouped(text(s['highest_payment']))} at "
          f"{s['highest_rate_percent']}"
          f" % from month {s['highest_payment_month']} " in
          page.texts.get("highest", ""), True)
    said = page.texts.get("break-even-answer", "")
    if marked is None:
        check(name + ": no break-even", said.startswith("Break-even: none."),
              True)
    else:
        check(name + ": break-even", said.startswith(
            f"Break-even: in month {s['break_even_month']} "), True)
        check(name + ": JSON's break-even", s["break_even_month"], marked)
    totals = {r["cells"][0]: r["cells"][1:]
              for r in page.tables.get("answer", []) if r["tbody"] is None
              and r["cells"][0]}
    def both(key):
        return [grouped(text(s[key]["fixed"])), grouped(text(s[key]["arm"]))]
    want = {"Total interest": both("total_interest"),
            "Total paid": both("total_paid")}
    if doc["terms"]["fixed_costs"] != 0 or doc["terms"]["arm_costs"] != 0:
        want["Up-front costs"] = both("costs")
        want["Interest and costs"] = both("total_cost")
    check(name + ": totals", totals, want)

    # The horizon: what each loan has cost if sold after so many months.
    horizon = [r["cells"] for r in page.tables.get("horizon", [])
               if r["cells"][0] != "After month"]
    check(name + ": horizon",
          [[c[0]] + c[2:] for c in horizon],
          [[text(h["month"]), grouped(text(h["fixed_cost_to_date"])),
            grouped(text(h["fixed_balance"])),
            grouped(text(h["arm_cost_to_date"])),
            grouped(text(h["arm_balance"])),
            "neither" if h["cheaper"] == "neither" else
            {"arm": "ARM", "fixed": "fixed"}[h["cheaper"]] + ", " +
            grouped(text(h["by"]))]
           for h in s["horizon"]])
    check(name + ": amount",
          f"Amount borrowed {grouped(text(doc['terms']['amount']))} " in
          page.texts.get("terms", ""), True)


agree("example", EXAMPLE + ["-m", "360", "--horizon", "100,7"],
      exact_break_even(90000, Decimal(".07"), Decimal(".045"),
                       Decimal(".01"), Decimal(".095"), 360, 120))
# Over the longest term the payments are lower, and the ARM passes the
# fixed loan sooner.
agree("32767 months", EXAMPLE + ["-m", "32767"],
      exact_break_even(90000, Decimal(".07"), Decimal(".045"),
                       Decimal(".01"), Decimal(".095"), 32767, 120))
agree("5/6 ARM with costs", FIVE_SIX, 88)
# The month table's columns and the marked row agree: the ARM's cost to
# date first shows above in month 87, its interest to date from month 83.
agree("7/1 ARM with the fixed loan's costs",
      ["-a", "400000", "-f", ".065", "-r", ".0575", "-s", ".02", "-c",
       ".1075", "-m", "360", "--initial-months", "60", "--first-step", ".02",
       "--fixed-costs", "4000"], 87)
agree("dearer from month 1",
      ["-a", "90000", "-f", ".07", "-r", ".08", "-s", ".01", "-c", ".09",
       "-m", "360"], None)
agree("never dearer",
      ["-a", "90000", "-f", ".07", "-r", ".045", "-s", "0", "-c", ".095",
       "-m", "360"], None)
for failure in FAILURES[:40]:
    print("FAILED " + failure)
print(f"{len(FAILURES)} failures")
sys.exit(1 if FAILURES else 0)
