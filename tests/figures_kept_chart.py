"""The check of the SVG chart against the exact model: its title,
subtitle and legend, the scales' ticks, the break-even mark and its label,
and every vertex of the two curves of cost (or interest) to date."""

import re
import xml.etree.ElementTree as ET
from fractions import Fraction

from figures_kept_model import (break_even, is_special, term_words, to_double,
                                total)
from figures_kept_words import money, months_words, points, short_percent


def tick_value(label):
    """The value a dollar tick states: "$180,000", "$25M", "$2.5e253"."""
    sign = -1 if label.startswith("-") else 1
    text = label.lstrip("-").lstrip("$").replace(",", "")
    unit = {"M": 10 ** 6, "B": 10 ** 9, "T": 10 ** 12}.get(text[-1:], 1)
    if unit != 1:
        text = text[:-1]
    return sign * Fraction(text) * unit


def drawable(x):
    return not is_special(x) and abs(x) <= Fraction(10) ** 300


def check_chart(c, text, terms, months, sched):
    loan, fix, arm, step, cap, n = terms
    root = ET.fromstring(text)
    by_id = {e.get("id"): e for e in root.iter() if e.get("id")}

    def words(ident):
        """The text of an element, its lines (a group's texts) joined by a
        blank."""
        e = by_id.get(ident)
        return None if e is None else " ".join("".join(e.itertext()).split())

    subtitle = (f"{money(loan, cents=False)} over {term_words(n)}. Fixed rate "
                f"{short_percent(fix)}%. ARM from {short_percent(arm)}%")
    if not sched.custom:
        subtitle += (f", rising by at most {points(step)} a year to a cap of "
                     f"{short_percent(cap)}%.")
    elif sched.initial >= n:
        subtitle += " for the whole term, which ends before its first " \
            "adjustment."
    else:
        every = ("month" if sched.interval == 1
                 else months_words(sched.interval))
        by = (points(step) + " each time" if sched.first == step else
              points(sched.first) + " the first time and " + points(step) +
              " after that")
        subtitle += (f" for {months_words(sched.initial)}, then adjusted every "
                     f"{every}, by at most {by}, to a cap of "
                     f"{short_percent(cap)}%.")
    if sched.costs:
        subtitle += (f" Up-front costs: fixed {money(sched.fix_costs)}, ARM "
                     f"{money(sched.arm_costs)}.")
    c.equal("chart: subtitle", words("subtitle"), subtitle)
    # The heading, and the name a reader of the screen hears: the heading
    # and the subtitle in one.
    heading = ("Cost to date: adjustable-rate (ARM) against fixed-rate loan, "
               "up-front costs included" if sched.costs else
               "Interest paid to date: adjustable-rate (ARM) against "
               "fixed-rate loan")
    c.equal("chart: heading", words("title"), heading)
    name = next((e for e in root if e.tag.split("}")[-1] == "title"), None)
    c.equal("chart: its name", None if name is None else name.text,
            heading + ". " + subtitle)
    last = months[-1]
    legend = [t.text for t in by_id["legend"] if t.tag.endswith("text")]
    be = break_even(months)
    total = "total cost" if sched.costs else "total"
    expected = [f"ARM ({total} {money(last.cost_arm)})",
                f"Fixed rate ({total} {money(last.cost_fix)})"]
    if be:
        expected.append(f"Break-even, month {be.j}")
        c.equal("chart: break-even label", words("break-even-text"),
                f"Break-even: month {be.j} (year {be.year}, month "
                f"{be.month_of_year})")
        c.equal("chart: break-even figures", words("break-even-figures"),
                f"ARM {money(be.cost_arm)} vs fixed {money(be.cost_fix)}")
        c.equal("chart: no label of none", words("no-break-even"), None)
    else:
        c.equal("chart: no break-even", words("no-break-even"),
                "No break-even: the ARM's " +
                ("cost to date" if sched.costs else "interest") +
                " stays at or below the fixed loan's for the whole term")
        c.equal("chart: no break-even mark", words("break-even-mark"), None)
    c.equal("chart: legend", legend, expected)
    c.figures += len(expected) + (2 if be else 0)
    left_out = sum(1 for f in months
                   if not (drawable(f.drawn_arm) and drawable(f.drawn_fix)
                           and drawable(to_double(f.rate * 100))))
    if left_out:
        c.equal("chart: months left out", words("left-out"),
                f"Left out: {left_out} month{'s' if left_out > 1 else ''} "
                "whose figures are not finite numbers or are beyond 1e300 in "
                "size.")
    else:
        c.equal("chart: nothing left out", words("left-out"), None)

    # The curves: from $0 at year 0 through every kept month's figure at
    # the end of that month, on the scale its dollar ticks state.
    ticks = [tick_value(t.text) for t in by_id["dollar-ticks"]]
    lo, hi = ticks[0], ticks[-1]
    starts = ((sched.arm_costs, sched.fix_costs) if sched.costs
              else (Fraction(0), Fraction(0)))
    drawn = [v for f in months for v in (f.drawn_arm, f.drawn_fix)
             if drawable(v)] + list(starts)
    if not (lo <= min(drawn + [0]) and max(drawn + [0]) <= hi):
        c.fail(f"chart: the dollar axis {lo}..{hi} leaves out a figure")
    stride = n // 1501 + 1
    marked = be.j if be else 0
    kept = [f for f in months
            if f.j % stride == 0 or f.j in (1, n, marked, marked - 1)]

    def x_of(j):
        return 90 + Fraction(840 * j, n)

    def y_of(v):
        return 420 - (v - lo) * 320 / (hi - lo)

    for ident, value, start in (("arm-curve", lambda f: f.drawn_arm,
                                 starts[0]),
                                ("fixed-curve", lambda f: f.drawn_fix,
                                 starts[1])):
        path = by_id[ident].get("d")
        vertices = re.findall(r"([ML])(-?[\d.]+),(-?[\d.]+)", path)
        expected = [("M", x_of(0), y_of(start))]
        pen = True
        for f in kept:
            v = value(f)
            if not drawable(v):
                pen = False
                continue
            expected.append(("L" if pen else "M", x_of(f.j), y_of(v)))
            pen = True
        c.equal(f"chart: {ident} vertices", len(vertices), len(expected))
        c.figures += len(expected)
        for (op, x, y), (e_op, e_x, e_y) in zip(vertices, expected):
            if (op != e_op or abs(Fraction(x) - e_x) > Fraction(6, 1000)
                    or abs(Fraction(y) - e_y) > Fraction(6, 1000)):
                c.fail(f"chart: {ident} has {op}{x},{y} where "
                       f"{e_op}{float(e_x):.2f},{float(e_y):.2f} belongs")
                break
    if be:
        circle = [e for e in by_id["break-even-mark"]
                  if e.tag.endswith("circle")]
        if drawable(be.drawn_arm):
            cx, cy = Fraction(circle[0].get("cx")), Fraction(
                circle[0].get("cy"))
            if (abs(cx - x_of(be.j)) > Fraction(6, 1000)
                    or abs(cy - y_of(be.drawn_arm)) > Fraction(6, 1000)):
                c.fail(f"chart: the break-even mark is at {cx},{cy}")
