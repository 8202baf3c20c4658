"""How the outputs write figures and words, as the checks of
figures_kept_outputs_test.py expect them: the checker that counts and
lists what disagrees, money, rates, steps and spans of months in words,
the ARM's schedule in a sentence, and the summary's horizon table."""

import re
from fractions import Fraction

from figures_kept_model import (digits_agree, fixed, horizon_months,
                                is_special, percent, term_words, to_double)


class Checker:
    """The failures of one term set's outputs, each with where it was, and
    the count of figures held."""

    def __init__(self, name):
        self.name = name
        self.failures = []
        self.figures = 0

    def figure(self, where, shown, x, decimals=2):
        self.figures += 1
        if not digits_agree(shown, x, decimals):
            self.fail(f"{where}: shows {shown}, works out as "
                      f"{fixed(x, decimals)}")

    def money(self, where, shown, x):
        """A figure of money as written for people: grouped in threes, and
        without its commas the figure `x` to the cent."""
        plain = (shown or "").replace(",", "")
        if shown != grouped(plain):
            self.figures += 1
            self.fail(f"{where}: shows {shown}, not grouped in threes")
        else:
            self.figure(where, plain, x)

    def equal(self, where, shown, expected):
        if shown != expected:
            self.fail(f"{where}: shows {shown!r}, expected {expected!r}")

    def fail(self, text):
        self.failures.append(f"{self.name}: {text}")


def grouped(text):
    """Money written with two decimals ("-1234567.50") as the summary and
    the page write it for people: a comma between each group of three
    digits before the point ("-1,234,567.50"); "inf" and "-nan" as they
    are."""
    sign = "-" if text.startswith("-") else ""
    whole, point, cents = text[len(sign):].partition(".")
    if not point:
        return text
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    return sign + ",".join([whole] + groups) + point + cents


def people(x):
    """x to the cent as the summary and the page write money for people."""
    return grouped(fixed(x, 2))


def shown_total(*shown):
    """The sum of figures as shown, exactly, with two decimals: "inf" or
    "-nan" where one is not a finite number, as a double sum writes it."""
    if any(x in ("inf", "-inf", "-nan", "nan") for x in shown):
        values = [float(x) for x in shown]
        return fixed(sum(values[1:], values[0]), 2)
    return fixed(sum(Fraction(x) for x in shown), 2)


def years_short(n):
    parts = []
    if n >= 12:
        parts.append(f"{n // 12} {'yr' if n // 12 == 1 else 'yrs'}")
    if n % 12:
        parts.append(f"{n % 12} {'mo' if n % 12 == 1 else 'mos'}")
    return " ".join(parts)


def points(rate):
    jump = short_percent(rate)
    return f"{jump} {'point' if jump == '1' else 'points'}"


def schedule_words(terms, sched):
    """The ARM's schedule in the summary's words, without the full stop."""
    loan, fix, arm, step, cap, n = terms
    initial, interval, first = sched.initial, sched.interval, sched.first
    start = percent(arm) + " %"
    if initial >= n:
        return (f"{start} for all {term_words(n)}: the term ends before its "
                "first adjustment")
    text = (f"{start} for {term_words(initial)}, then adjusted every "
            f"{'month' if interval == 1 else term_words(interval)}: at most ")
    if first == step:
        text += points(step) + " each time"
    else:
        text += points(first) + " the first time and " + points(step) + \
            " after that"
    return text + ", never above " + percent(cap) + " %"


def month_in_term(f):
    return f"month {f.j} (year {f.year}, month {f.month_of_year})"


def money(x, cents=True):
    """A sum as the chart writes it: "$164,576.22", "-$12.50", "$90,000";
    from 1e15 on "$1.79769e+308"; "not finite"."""
    if is_special(x):
        return "not finite"
    sign = "-$" if x < 0 else "$"
    size = abs(x)
    if size < 10 ** 15:
        text = fixed(size, 2)
        if not cents and text.endswith(".00"):
            text = text[:-3]
        whole, _, part = text.partition(".")
        groups = []
        while len(whole) > 3:
            groups.insert(0, whole[-3:])
            whole = whole[:-3]
        groups.insert(0, whole)
        return sign + ",".join(groups) + ("." + part if part else "")
    mantissa, exponent = ("%.6e" % float(size)).split("e")
    mantissa = mantissa.rstrip("0").rstrip(".")
    return sign + mantissa + "e" + exponent


def short_percent(rate):
    """A rate in percent with at most 4 decimals, trailing zeros dropped."""
    text = fixed(to_double(rate * 100), 4).rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def months_words(k):
    return f"{k} {'month' if k == 1 else 'months'}"


def check_horizon(c, lines, months, sched):
    """The table of what each loan has cost after each month kept: 1, 2, 3,
    5, 7, 10, 15, 20, 25, 30 years within the term, the last month and the
    months asked for."""
    n = len(months)
    wanted = horizon_months(n, sched)
    c.equal("horizon: rows", len(lines) - 2, len(wanted))
    for line, j in zip(lines[2:], wanted):
        f = months[j - 1]
        where = f"horizon month {j}"
        m = re.fullmatch(r" +(\d+)  (.+?) +(\S+) +(\S+) +(\S+) +(\S+)  "
                         r"(ARM, \S+|fixed, \S+|neither|cannot tell)", line)
        if not m:
            c.fail(f"{where}: no row: {line!r}")
            continue
        c.equal(where, [int(m[1]), m[2]], [j, years_short(j)])
        cost_fix = f.cost_fix
        cost_arm = f.cost_arm
        c.money(where + " fixed cost", m[3], cost_fix)
        c.money(where + " fixed balance", m[4], f.fix_balance)
        c.money(where + " ARM cost", m[5], cost_arm)
        c.money(where + " ARM balance", m[6], f.arm_balance)
        if is_special(cost_fix) or is_special(cost_arm):
            c.equal(where + " verdict", m[7], "cannot tell")
            continue
        d = Fraction(fixed(cost_fix, 2)) - Fraction(fixed(cost_arm, 2))
        c.equal(where + " verdict", m[7],
                "neither" if d == 0 else f"ARM, {people(d)}" if d > 0
                else f"fixed, {people(-d)}")
