#!/usr/bin/env python3
"""Every figure of the command line's kept outputs, worked out afresh.

For each term set of tests/fixtures/command_line/terms.txt this reads the
kept summary, CSV table, printout and chart, and holds each figure in them
against an exact calculation from the six terms: rational arithmetic with
Python's integers and fractions, no floating point but where the program
stores a double (a payment, a rate, a figure of the table), where the exact
value is rounded to the nearest double, as the program does.

The figures are defined thus. A yearly rate R gives the monthly rate
r = R / 12 and the base b = 1 + r rounded to a double. The present value of
m monthly payments of 1 is A(m) = (1 - 1 / P) / r, P being b^m rounded to
a double (the power of a double), or A(m) = m where b is 1. A
payment is a principal divided by A over the months to pay. The interest
paid in the first i of m level payments M is M times i - A(m) + A(m - i),
the payments less the principal they repaid. By default the ARM's rate
rises in the first month of every later year: the room from the starting
rate to the cap, in percentage points, is used up in whole steps, a step
being taken while it is at most what is left (within 4e-14), and what then
remains above 1e-13 is one last, partial step, in the year after the whole
ones.
At a rise the principal still owed (the payment times A over the months
left, at the old rate) is spread over the months left at the new rate;
the ARM's interest to date is what it paid before the rise and the
interest since then.

The ARM may keep its starting rate for an initial period and adjust at
another interval, its first rise limited by a first step, as the options
beyond the six give them. A loan's cost to date is its interest to date as
shown plus its up-front costs as shown, to the cent; the break-even, which
loan has cost less and by how much, and the totals are held to those shown
figures, as the program states them.

The exact figures differ from the program's 64-bit intermediates by far
less than a cent; only a figure within that distance of a half cent could
round the other way, and none of the kept figures is. Figures beyond
2^53 / 100 carry no cents in a double, so there the printed digits are
those of a double and are held to within two units of its last place.

Run with the folder of the fixtures; exits 0 when every figure holds, and
1 with the failures listed.
"""

import math
import re
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction
from html.parser import HTMLParser

INF = math.inf


# ----- Numbers -----

def read_double(text):
    """The double that `text` reads as, exactly."""
    return Fraction(float(text))


def ratio_to_double(num, den):
    """num / den (integers, den > 0) rounded to the nearest double, exactly;
    an infinity when it is too large."""
    try:
        return Fraction(num / den)  # int / int rounds correctly
    except OverflowError:
        return INF if num > 0 else -INF


def to_double(x):
    if isinstance(x, float):
        return x
    return ratio_to_double(x.numerator, x.denominator)


def as_float(x):
    """x as a float for arithmetic with an infinity or a NaN: its sign and
    size, an infinity when it is too large."""
    if isinstance(x, float):
        return x
    try:
        f = float(x)
    except OverflowError:
        return math.copysign(INF, x)
    if f == 0 and x != 0:
        return math.copysign(5e-324, x)
    return f


def is_special(x):
    return isinstance(x, float)


def fixed(x, decimals):
    """x with `decimals` decimals, rounded to nearest, ties to even, as C's
    printf writes a double; every NaN as "-nan", as the program writes it."""
    if is_special(x):
        if math.isnan(x):
            return "-nan"
        return "inf" if x > 0 else "-inf"
    scaled = x * 10 ** decimals
    q, rest = divmod(abs(scaled.numerator), scaled.denominator)
    if 2 * rest > scaled.denominator or (
            2 * rest == scaled.denominator and q % 2 == 1):
        q += 1
    digits = str(q).rjust(decimals + 1, "0")
    whole = digits[:len(digits) - decimals] if decimals else digits
    text = whole + ("." + digits[len(digits) - decimals:] if decimals else "")
    return ("-" if x < 0 else "") + text


def digits_agree(shown, x, decimals):
    """Whether `shown` is x to `decimals` decimals; beyond a double's cents,
    whether it is within two units of x's last place."""
    if is_special(x) or abs(x) < Fraction(2 ** 53, 100):
        return shown == fixed(x, decimals)
    try:
        value = Fraction(shown)
    except ValueError:
        return False
    ulp = Fraction(2) ** (math.frexp(float(x))[1] - 53)
    return abs(value - x) <= 2 * ulp


# ----- The loans -----

class Annuity:
    """Level payments at the yearly rate R: its base b, the powers of b (each
    rounded to the nearest double, as a power of a double is) and the
    present value of m payments of 1."""

    def __init__(self, rate):
        self.rate = rate
        self.r = rate / 12
        self.base = to_double(1 + self.r)
        self.flat = self.base == 1
        self.powers = [Fraction(1)]
        self.exact = Fraction(1)  # b^k for the last k in `powers`

    def power(self, k):
        while len(self.powers) <= k:
            self.exact *= self.base
            self.powers.append(to_double(self.exact))
        return self.powers[k]

    def factor(self, m):
        """A(m): (1 - 1/b^m) / r, or m where b is 1."""
        if self.flat:
            return Fraction(m)
        p = self.power(m)
        if is_special(p):
            return 1 / self.r  # 1 / P is 0
        return (1 - 1 / p) / self.r


class Plan:
    """One level payment over m months from a month on, with `before` paid
    in interest before it: the interest to date after i of them."""

    def __init__(self, annuity, months, payment, before):
        self.an = annuity
        self.m = months
        self.payment = payment
        self.before = before

    def interest(self, i):
        an = self.an
        # i payments less the principal they repaid: i - A(m) + A(m - i).
        paid = i - an.factor(self.m) + an.factor(self.m - i)
        if any(is_special(x) for x in (paid, self.payment, self.before)):
            return as_float(paid) * as_float(self.payment) + as_float(
                self.before)
        return to_double(paid * self.payment + self.before)


def payment_for(principal, annuity, months):
    if is_special(principal):
        return principal
    return to_double(principal / annuity.factor(months))


def balance_for(payment, annuity, months):
    if is_special(payment):
        return payment
    return to_double(payment * annuity.factor(months))


class Month:
    pass


class Schedule:
    """The terms beyond the six: the ARM's schedule (initial period,
    interval, first step; `custom` when other than once a year by the same
    step) and both loans' up-front costs (`costs` when either has some)."""


def walk(loan, fix, arm, step, cap, n, initial=12, interval=12, first=None,
         fix_costs=Fraction(0), arm_costs=Fraction(0)):
    """Every month's figures, and the payments. The ARM keeps its starting
    rate for `initial` months and may adjust in month initial + 1 and then
    every `interval` months, by at most `first` the first time (`step`
    when not given) and `step` after that."""
    first = step if first is None else first
    fixed_an = Annuity(fix)
    fixed_payment = payment_for(loan, fixed_an, n)
    fixed_plan = Plan(fixed_an, n, fixed_payment, Fraction(0))

    def adjustment_in(j):
        """The number of the adjustment in month j, from 1; 0 for none."""
        if j <= initial or j > n or (j - initial - 1) % interval:
            return 0
        return (j - initial - 1) // interval + 1

    def largest(k):
        return first if k == 1 else step

    # The rises: whole steps while the room under the cap takes them, then
    # what is left. Rises beyond the term are never seen, so the count
    # stops at the adjustments within it.
    reachable = (n - initial - 1) // interval + 1 if n > initial else 0
    first_rising = 1 if first > 0 else 2
    room = to_double(cap * 100 - arm * 100)
    whole = 0
    while True:
        k = first_rising + whole
        if not largest(k) > 0:
            if room > 0:
                room = Fraction(0)
            break
        if k > reachable or not (largest(k) * 100 <= room
                                 + Fraction("4e-14")):
            break
        whole += 1
        room = to_double(room - largest(k) * 100)
    partial = room - Fraction("1e-13") > 0

    rate = arm
    arm_an = Annuity(rate)
    payment = payment_for(loan, arm_an, n)
    plan = Plan(arm_an, n, payment, Fraction(0))
    i = 0
    months = []
    for j in range(1, n + 1):
        f = Month()
        f.j = j
        f.year = (j - 1) // 12 + 1
        f.month_of_year = (j - 1) % 12 + 1
        f.fix = fixed_plan.interest(j)
        f.fix_balance = (balance_for(fixed_payment, fixed_an, n - j)
                         if j < n else Fraction(0))
        f.rose = False
        planned = adjustment_in(j) - first_rising
        if adjustment_in(j) and planned >= 0 and (
                planned < whole or (planned == whole and partial)):
            left = n - j + 1  # months left, this one included
            owed = balance_for(payment, arm_an, left)
            if planned < whole:
                rate = to_double(rate + largest(adjustment_in(j)))
            else:
                rate = to_double(room / 100 + rate)
            arm_an = Annuity(rate)
            payment = payment_for(owed, arm_an, left)
            plan = Plan(arm_an, left, payment, months[-1].arm)
            i = 0
            f.rose = True
        i += 1
        f.arm = plan.interest(i)
        f.arm_balance = (balance_for(payment, arm_an, plan.m - i)
                         if j < n else Fraction(0))
        f.rate = rate
        f.arm_payment = payment
        f.fixed_payment = fixed_payment
        # Each loan's cost to date as the outputs show it: the interest to
        # date as shown plus the costs as shown; and as the chart draws it,
        # the exact sum rounded to a double.
        f.cost_arm = shown_cost(f.arm, arm_costs)
        f.cost_fix = shown_cost(f.fix, fix_costs)
        f.drawn_arm = drawn_cost(f.arm, arm_costs)
        f.drawn_fix = drawn_cost(f.fix, fix_costs)
        months.append(f)
    shown_parts(months, loan)
    return months


def shown_minus(a, b):
    """The shown a less the shown b, exactly; where either is not finite,
    their double difference; None where either is beyond a double's cents,
    as the model's shown figure may differ from the program's there (the
    parts are then held to the figures written beside them alone)."""
    if is_special(a) or is_special(b):
        return as_float(a) - as_float(b)
    if max(abs(a), abs(b)) >= Fraction(2 ** 53, 100):
        return None  # shown within a few units of its last place only
    return Fraction(fixed(a, 2)) - Fraction(fixed(b, 2))


def shown_parts(months, loan):
    """Each month's interest and principal of both loans, as the outputs
    show them in the exact ledger: the shown interest to date less the
    month before's, the shown balance before (the amount, before month 1)
    less the month's."""
    before = None
    for f in months:
        f.parts = (
            shown_minus(f.arm, before.arm if before else Fraction(0)),
            shown_minus(before.arm_balance if before else loan,
                        f.arm_balance),
            shown_minus(f.fix, before.fix if before else Fraction(0)),
            shown_minus(before.fix_balance if before else loan,
                        f.fix_balance))
        before = f


PART_KEYS = ("arm_interest", "arm_principal", "fixed_interest",
             "fixed_principal")


def check_parts_reconcile(c, where, parts, shown, before, loan):
    """The month's parts as written (`parts`, four texts) against the
    figures written beside them (`shown`: the interest to date and balance
    of each loan, this month's and the month before's, or None): each is
    the exact difference of those, where they are finite."""
    pairs = ((shown[0], before[0] if before else "0.00"),
             (before[2] if before else fixed(loan, 2), shown[2]),
             (shown[1], before[1] if before else "0.00"),
             (before[3] if before else fixed(loan, 2), shown[3]))
    for key, part, (a, b) in zip(PART_KEYS, parts, pairs):
        if "n" in a or "n" in b:
            continue
        c.equal(f"{where} {key} reconciles", part,
                fixed(Fraction(a) - Fraction(b), 2))


def shown_cost(interest, costs):
    """The shown interest plus the shown costs, exactly; where the interest
    is not finite, its double sum."""
    if is_special(interest):
        return as_float(interest) + as_float(costs)
    if costs == 0:
        return interest
    return Fraction(fixed(interest, 2)) + Fraction(fixed(costs, 2))


def drawn_cost(interest, costs):
    if is_special(interest):
        return as_float(interest) + as_float(costs)
    return to_double(interest + costs)


def greater(x, y):
    if is_special(x) or is_special(y):
        return as_float(x) > as_float(y)
    return x > y


def shown_greater(x, y):
    """Whether x, as written to the cent, is above y as written."""
    if is_special(x) or is_special(y):
        return greater(x, y)
    return Fraction(fixed(x, 2)) > Fraction(fixed(y, 2))


def dearer(f):
    """Whether the ARM's cost to date shows above the fixed loan's."""
    return shown_greater(f.cost_arm, f.cost_fix)


def break_even(months):
    """The first month whose ARM cost to date, as shown, is above the fixed
    loan's as shown."""
    for f in months:
        if dearer(f):
            return f
    return None


def percent(rate):
    """A rate as the reports write it: the double rate x 100, 4 decimals."""
    return fixed(to_double(rate * 100), 4)


def term_words(n):
    def count(k, one, many):
        return f"{k} {one if k == 1 else many}"
    text = count(n, "month", "months")
    if n >= 12:
        text += " (" + count(n // 12, "year", "years")
        if n % 12:
            text += " " + count(n % 12, "month", "months")
        text += ")"
    return text


def difference(x, y):
    if is_special(x) or is_special(y):
        d = as_float(x) - as_float(y)
        return math.nan if math.isnan(d) else d
    return to_double(x - y)


def total(loan, interest):
    if is_special(interest):
        return interest
    return to_double(loan + interest)


# ----- Checks -----

class Checker:
    def __init__(self, name):
        self.name = name
        self.failures = []
        self.figures = 0

    def figure(self, where, shown, x, decimals=2):
        self.figures += 1
        if not digits_agree(shown, x, decimals):
            self.fail(f"{where}: shows {shown}, works out as "
                      f"{fixed(x, decimals)}")

    def equal(self, where, shown, expected):
        if shown != expected:
            self.fail(f"{where}: shows {shown!r}, expected {expected!r}")

    def fail(self, text):
        self.failures.append(f"{self.name}: {text}")


def check_csv(c, text, months, costs=False, loan=Fraction(0)):
    """The table; with up-front costs, each loan's cost to date after its
    ten columns; then each month's interest and principal of both loans,
    as worked out and as the difference of the figures beside them."""
    records = text.split("\r\n")
    c.equal("CSV: the last record ends in CR LF", records[-1], "")
    records = records[:-1]
    c.equal("CSV: the header",
            records[0],
            "month,year,month_of_year,arm_rate_percent,arm_payment,"
            "fixed_payment,arm_interest_to_date,fixed_interest_to_date,"
            "arm_balance,fixed_balance" +
            (",arm_cost_to_date,fixed_cost_to_date" if costs else "") +
            "," + ",".join(PART_KEYS))
    c.equal("CSV: records", len(records) - 1, len(months))
    before = None
    for record, f in zip(records[1:], months):
        fields = record.split(",")
        where = f"CSV month {f.j}"
        if len(fields) < 14:
            c.fail(f"{where}: {len(fields)} fields")
            continue
        parts = fields[-4:]
        fields = fields[:-4]
        for key, part, x in zip(PART_KEYS, parts, f.parts):
            if x is not None:
                c.figure(f"{where} {key}", part, x)
        shown = (fields[6], fields[7], fields[8], fields[9])
        check_parts_reconcile(c, where, parts, shown, before, loan)
        before = shown
        if costs and len(fields) == 12:
            c.figure(where + " ARM cost", fields[10], f.cost_arm)
            c.figure(where + " fixed cost", fields[11], f.cost_fix)
            fields = fields[:10]
        if len(fields) != 10 or (costs and len(record.split(",")) != 16):
            c.fail(f"{where}: {len(fields)} fields")
            continue
        c.equal(where, fields[:3],
                [str(f.j), str(f.year), str(f.month_of_year)])
        c.figure(where + " ARM rate", fields[3], to_double(f.rate * 100), 4)
        c.figure(where + " ARM payment", fields[4], f.arm_payment)
        c.figure(where + " fixed payment", fields[5], f.fixed_payment)
        c.figure(where + " ARM interest", fields[6], f.arm)
        c.figure(where + " fixed interest", fields[7], f.fix)
        c.figure(where + " ARM balance", fields[8], f.arm_balance)
        c.figure(where + " fixed balance", fields[9], f.fix_balance)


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


def check_horizon(c, lines, months, extra=()):
    """The table of what each loan has cost after each month kept: 1, 2, 3,
    5, 7, 10, 15, 20, 25, 30 years within the term, the last month and the
    months asked for."""
    n = len(months)
    wanted = sorted({12 * y for y in (1, 2, 3, 5, 7, 10, 15, 20, 25, 30)
                     if 12 * y <= n} | {n} | set(extra))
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
        c.figure(where + " fixed cost", m[3], cost_fix)
        c.figure(where + " fixed balance", m[4], f.fix_balance)
        c.figure(where + " ARM cost", m[5], cost_arm)
        c.figure(where + " ARM balance", m[6], f.arm_balance)
        if is_special(cost_fix) or is_special(cost_arm):
            c.equal(where + " verdict", m[7], "cannot tell")
            continue
        d = Fraction(fixed(cost_fix, 2)) - Fraction(fixed(cost_arm, 2))
        c.equal(where + " verdict", m[7],
                "neither" if d == 0 else f"ARM, {fixed(d, 2)}" if d > 0
                else f"fixed, {fixed(-d, 2)}")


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


def check_summary(c, text, terms, months, sched):
    loan, fix, arm, step, cap, n = terms
    costs, custom = sched.costs, sched.custom
    first, last = months[0], months[-1]
    table = text.find("\nSold or refinanced after so many months: ")
    if table < 0:
        c.fail("summary: no horizon table")
    else:
        # The heading's words run to the line "and which has cost less",
        # wrapped, and the column heads follow.
        rows = text[table + 1:].split("\n")
        heading = next((k for k, line in enumerate(rows)
                        if line.endswith("which has cost less")
                        or line.endswith("less")), 1)
        check_horizon(c, rows[heading + 1:-1], months)
        text = text[:table]
    lines = text.split("\n")
    c.equal("summary: ends in a line end", lines[-1], "")
    lines = lines[:-1]
    expected_lines = 0

    def one(pattern, where):
        nonlocal expected_lines
        found = [m for m in (re.fullmatch(pattern, line) for line in lines)
                 if m]
        if len(found) != 1:
            c.fail(f"summary: {len(found)} lines of {where}")
            return None
        expected_lines += 1
        return found[0]

    def paragraph(start, where):
        """The running text of the lines from the one beginning with
        `start` to the next blank line, as one line."""
        nonlocal expected_lines
        at = [k for k, line in enumerate(lines) if line.startswith(start)]
        if len(at) != 1:
            c.fail(f"summary: {len(at)} paragraphs of {where}")
            return ""
        end = at[0]
        while end < len(lines) and lines[end] != "" and (
                end == at[0] or not re.match(r"  \S.*  ", lines[end])):
            end += 1
        expected_lines += end - at[0]
        return " ".join(line.strip() for line in lines[at[0]:end])

    m = one(r"  Amount borrowed +(\S+)", "the amount")
    if m:
        c.figure("summary: amount", m[1], loan)
    rates = [("Fixed rate", fix, " %"), ("ARM's starting rate", arm, " %")]
    if custom:
        rates += [("ARM's largest first rise", sched.first,
                   " percentage points"),
                  ("ARM's largest later rise", step, " percentage points")]
        for label, months_of in (("ARM's initial period", sched.initial),
                                 ("ARM adjusted every", sched.interval)):
            m = one("  " + re.escape(label) + r" +(\d+) months?", label)
            if m:
                c.equal("summary: " + label, int(m[1]), months_of)
    else:
        rates += [("ARM's largest yearly rise", step, " percentage points")]
    rates += [("ARM's cap", cap, " %")]
    for label, rate, after in rates:
        m = one("  " + re.escape(label) + r" +(\S+)" + after, label)
        if m:
            c.figure("summary: " + label, m[1], to_double(rate * 100), 4)
    if costs:
        for label, value in (("Up-front costs, fixed loan", sched.fix_costs),
                             ("Up-front costs, ARM", sched.arm_costs)):
            m = one("  " + re.escape(label) + r" +(\S+)", label)
            if m:
                c.figure("summary: " + label, m[1], value)
    if custom:
        c.equal("summary: the schedule in words",
                paragraph("  ARM: ", "the schedule"),
                "ARM: " + schedule_words(terms, sched) + ".")
    m = one(r"  Term +(\S.*)", "the term")
    if m:
        c.equal("summary: term", m[1], term_words(n))
    m = one(r"  Fixed loan +(\S+)", "the fixed payment")
    if m:
        c.figure("summary: fixed payment", m[1], first.fixed_payment)
    m = one(r"  ARM from month 1 +(\S+) at (\S+) %", "the first payment")
    if m:
        c.figure("summary: first ARM payment", m[1], first.arm_payment)
        c.figure("summary: first ARM rate", m[2],
                 to_double(first.rate * 100), 4)
    rises = [re.fullmatch(r"  ARM from month (\d+) \(year (\d+)\) +(\S+) at "
                          r"(\S+) %", line) for line in lines]
    rises = [r for r in rises if r]
    expected_lines += len(rises)
    # A rise that shows the same rate and payment as the one listed before
    # it (or as month 1) says nothing new and is left out.
    risen = []
    for f in months:
        before = risen[-1] if risen else first
        if f.rose and f.j != before.j and (
                fixed(to_double(f.rate * 100), 4) !=
                fixed(to_double(before.rate * 100), 4) or
                fixed(f.arm_payment, 2) != fixed(before.arm_payment, 2)):
            risen.append(f)
    c.equal("summary: months of the rises", [int(r[1]) for r in rises],
            [f.j for f in risen])
    for r, f in zip(rises, risen):
        c.equal(f"summary: year of month {f.j}", int(r[2]), f.year)
        c.figure(f"summary: payment from month {f.j}", r[3], f.arm_payment)
        c.figure(f"summary: rate from month {f.j}", r[4],
                 to_double(f.rate * 100), 4)
    # The highest payment as shown, to the cent, from the first month that
    # shows it.
    top = first
    for f in months:
        if shown_greater(f.arm_payment, top.arm_payment):
            top = f
    if custom:
        c.equal("summary: the highest payment",
                paragraph("  The ARM's payment can go as high as ",
                          "the highest payment"),
                f"The ARM's payment can go as high as "
                f"{fixed(top.arm_payment, 2)} at {percent(top.rate)} % from "
                f"month {top.j} (year {top.year}).")
    else:
        m = one(r"  ARM's highest payment +(\S+) from month (\d+)",
                "the highest payment")
        if m:
            c.figure("summary: highest payment", m[1], top.arm_payment)
            c.equal("summary: month of the highest payment", int(m[2]),
                    top.j)
    m = one(r"Over the whole term +Fixed +ARM", "the totals' heading")
    m = one(r"  Total interest +(\S+) +(\S+)", "the total interest")
    if m:
        c.figure("summary: fixed loan's interest", m[1], last.fix)
        c.figure("summary: ARM's interest", m[2], last.arm)
    if costs:
        m = one(r"  Up-front costs +(\S+) +(\S+)", "the costs")
        if m:
            c.figure("summary: fixed loan's costs", m[1], sched.fix_costs)
            c.figure("summary: ARM's costs", m[2], sched.arm_costs)
        m = one(r"  Interest and costs +(\S+) +(\S+)", "interest and costs")
        if m:
            c.figure("summary: fixed loan's cost", m[1], last.cost_fix)
            c.figure("summary: ARM's cost", m[2], last.cost_arm)
    m = one(r"  Total paid +(\S+) +(\S+)", "the total paid")
    if m:
        # Totals are the sums of the figures shown beside them.
        c.equal("summary: fixed loan's total", m[1],
                shown_total(fixed(loan, 2), fixed(last.cost_fix, 2)))
        c.equal("summary: ARM's total", m[2],
                shown_total(fixed(loan, 2), fixed(last.cost_arm, 2)))
    for heading in ("A fixed-rate loan and an adjustable-rate loan (ARM) "
                    "compared", "Terms", "Monthly payments"):
        one(re.escape(heading), heading)

    # The closing paragraph: the break-even and the difference, each from
    # the costs to date as shown.
    blank = len(lines) - 1 - lines[::-1].index("")
    blanks = sum(1 for line in lines[:blank + 1] if line == "")
    c.equal("summary: blank lines", blanks, 4)
    expected_lines += blanks + len(lines) - blank - 1
    closing = " ".join(lines[blank + 1:])
    what = "cost to date" if costs else "interest to date"
    be = break_even(months)
    if be is None:
        c.equal("summary: break-even", closing[:closing.find(" Over")],
                f"Break-even: none. The ARM's {what} stays at or "
                "below the fixed loan's for the whole term.")
    elif be.j == 1 and all(dearer(f) for f in months):
        c.equal("summary: break-even", closing[:closing.find(" Over")],
                "Break-even: none. The ARM costs more from month 1, when its "
                f"{what}, {fixed(be.cost_arm, 2)}, exceeds the fixed loan's, "
                f"{fixed(be.cost_fix, 2)}, and it stays above the fixed "
                "loan's in every month: the ARM is never the cheaper loan.")
    elif be.j == 1:
        again = next(f for f in months if not dearer(f))
        more = next((f for f in months[again.j:] if dearer(f)), None)
        want = (f"Break-even: the ARM costs more from month 1, when its "
                f"{what}, {fixed(be.cost_arm, 2)}, exceeds the fixed loan's, "
                f"{fixed(be.cost_fix, 2)}. From {month_in_term(again)} it "
                f"costs no more: {fixed(again.cost_arm, 2)} against "
                f"{fixed(again.cost_fix, 2)}.")
        want += (f" From {month_in_term(more)} it costs more again: "
                 f"{fixed(more.cost_arm, 2)} against "
                 f"{fixed(more.cost_fix, 2)}." if more else
                 " It stays at or below the fixed loan's for the rest of the "
                 "term.")
        c.equal("summary: break-even", closing[:closing.find(" Over")], want)
    else:
        c.equal("summary: break-even", closing[:closing.find(" Over")],
                f"Break-even: in {month_in_term(be)} the ARM's " +
                ("cost to date (interest and up-front costs)" if costs
                 else "interest to date") +
                f", {fixed(be.cost_arm, 2)}, first exceeds the fixed loan's, "
                f"{fixed(be.cost_fix, 2)}.")
    # The difference is that of the totals shown.
    d = difference(last.cost_arm, last.cost_fix)
    if not (is_special(last.cost_arm) or is_special(last.cost_fix)):
        d = (Fraction(fixed(last.cost_arm, 2)) -
             Fraction(fixed(last.cost_fix, 2)))
    sentence = closing[closing.find("Over the whole term"):]
    kind = "cost" if costs else "interest"
    if is_special(d) and math.isnan(d):
        c.equal("summary: difference", sentence,
                f"Over the whole term the difference in {kind} is -nan.")
    elif d == 0:
        c.equal("summary: difference", sentence,
                f"Over the whole term both loans cost "
                f"{fixed(last.cost_arm, 2)}" +
                (", with the up-front costs." if costs else " in interest."))
    else:
        m = re.fullmatch(r"Over the whole term the ARM costs (\S+) (more|less)"
                         + (r", with the up-front costs, than the fixed loan\."
                            if costs else
                            r" in interest than the fixed loan\."), sentence)
        if not m:
            c.fail("summary: no difference sentence: " + sentence)
        else:
            c.equal("summary: more or less", m[2],
                    "more" if greater(d, Fraction(0)) else "less")
            c.figure("summary: difference", m[1],
                     -d if greater(Fraction(0), d) else d)
    c.equal("summary: every line read", expected_lines, len(lines))


def check_printout(c, text, terms, months):
    fix = terms[1]
    body, closing = text.split("\f", 1)
    c.equal("printout: the closing page ends in a form feed", closing[-1:],
            "\f")
    lines = body.split("\r\n")
    c.equal("printout: CR LF after the last row", lines[-1], "")
    lines = lines[4:-1]  # after the column header
    at = 0
    for f in months:
        where = f"printout month {f.j}"
        if f.month_of_year == 1:
            head = lines[at:at + 3]
            at += 3
            m = [re.fullmatch(r" +YEAR NUMBER (\d+)", head[0]),
                 re.fullmatch(r" +Your ARM rate is +(\S+) % +Your fixed rate "
                              r"is +(\S+) %", head[1]),
                 re.fullmatch(r" +Your ARM payment is \$ *(\S+) +Your Fixed "
                              r"payment is \$ *(\S+)", head[2])]
            if not all(m):
                c.fail(f"{where}: no year header: {head}")
                return
            c.equal(where + " year", int(m[0][1]), f.year)
            c.figure(where + " ARM rate", m[1][1], to_double(f.rate * 100), 4)
            c.figure(where + " fixed rate", m[1][2], to_double(fix * 100), 4)
            c.figure(where + " ARM payment", m[2][1], f.arm_payment)
            c.figure(where + " fixed payment", m[2][2], f.fixed_payment)
        row = re.fullmatch(r" *(\d+)   \| \$(\S+) +\| \$(\S+) *", lines[at])
        at += 1
        if not row:
            c.fail(f"{where}: no row: {lines[at - 1]!r}")
            return
        c.equal(where + " row", int(row[1]), f.month_of_year)
        c.figure(where + " ARM interest", row[2], f.arm)
        c.figure(where + " fixed interest", row[3], f.fix)
    c.equal("printout: lines", at, len(lines))


# ----- The chart -----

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


def months_words(k):
    return f"{k} {'month' if k == 1 else 'months'}"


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


# ----- The HTML page -----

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
    c.figure("page: amount", named.get("Amount borrowed"), loan)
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

    first, last = months[0], months[-1]
    top = first
    for f in months:
        if shown_greater(f.arm_payment, top.arm_payment):
            top = f
    be = break_even(months)
    if be is None:
        said = ("Break-even: none. The ARM's interest to date stays at or "
                "below the fixed loan's for the whole term.")
    elif be.j == 1 and all(greater(f.arm, f.fix) for f in months):
        said = (f"Break-even: none. The ARM costs more from month 1, when its "
                f"interest to date, {fixed(be.arm, 2)}, exceeds the fixed "
                f"loan's, {fixed(be.fix, 2)}, and it stays above the fixed "
                f"loan's in every month: the ARM is never the cheaper loan.")
    else:
        said = (f"Break-even: in month {be.j} (year {be.year}, month "
                f"{be.month_of_year}) the ARM's interest to date, "
                f"{fixed(be.arm, 2)}, first exceeds the fixed loan's, "
                f"{fixed(be.fix, 2)}.")
    c.equal("page: break-even", page.texts.get("break-even-answer"), said)
    d = Fraction(fixed(last.arm, 2)) - Fraction(fixed(last.fix, 2))
    c.equal("page: the whole term", page.texts.get("to-the-end"),
            f"Over the whole term the ARM costs {fixed(abs(d), 2)} "
            f"{'more' if d > 0 else 'less'} in interest than the fixed loan."
            if d else f"Over the whole term both loans cost "
            f"{fixed(last.arm, 2)} in interest.")
    c.equal("page: highest payment", page.texts.get("highest"),
            f"The ARM's payment can go as high as {fixed(top.arm_payment, 2)}"
            f" at {percent(top.rate)} % from month {top.j} (year {top.year})."
            f" The fixed payment is {fixed(first.fixed_payment, 2)} "
            "throughout.")
    c.figures += 8

    rows = {r["cells"][0]: r["cells"][1:]
            for r in page.tables.get("answer", []) if r["cells"][0]}
    c.equal("page: totals", rows, {
        "Total interest": [fixed(last.fix, 2), fixed(last.arm, 2)],
        "Total paid": [shown_total(fixed(loan, 2), fixed(last.fix, 2)),
                       shown_total(fixed(loan, 2), fixed(last.arm, 2))]})
    starts = [f for f in months if f.j == 1 or f.rose]
    ends = [f.j - 1 for f in starts[1:]] + [n]
    c.equal("page: payments", page.tables.get("schedule", [])[1:] and [
        r["cells"] for r in page.tables["schedule"][1:]],
        [[f"{f.j}\u2013{e}" if e > f.j else str(f.j), percent(f.rate) + " %",
          fixed(f.arm_payment, 2), fixed(f.fixed_payment, 2)]
         for f, e in zip(starts, ends)])
    wanted = sorted({12 * y for y in (1, 2, 3, 5, 7, 10, 15, 20, 25, 30)
                     if 12 * y <= n} | {n})
    expected = []
    for j in wanted:
        f = months[j - 1]
        dj = Fraction(fixed(f.fix, 2)) - Fraction(fixed(f.arm, 2))
        expected.append([str(j), years_short(j), fixed(f.fix, 2),
                         fixed(f.fix_balance, 2), fixed(f.arm, 2),
                         fixed(f.arm_balance, 2),
                         "neither" if dj == 0 else f"ARM, {fixed(dj, 2)}"
                         if dj > 0 else f"fixed, {fixed(-dj, 2)}"])
    c.equal("page: horizon",
            [r["cells"] for r in page.tables.get("horizon", [])[1:]],
            expected)
    c.figures += 6 * len(expected) + 3 * len(starts) + 4

    shown = [r for r in page.tables.get("months", []) if r["tbody"]
             and len(r["cells"]) == 8]
    c.equal("page: months", len(shown), n)
    for r, f in zip(shown, months):
        mark = be is not None and f.j == be.j and said.startswith(
            "Break-even: in")
        c.equal(f"page: month {f.j}", [r["tbody"], r["id"]] + r["cells"],
                [f"year-{f.year}", "break-even" if mark else None,
                 f"{f.j} break-even" if mark else str(f.j),
                 percent(f.rate), fixed(f.arm_payment, 2),
                 fixed(f.fixed_payment, 2), fixed(f.arm, 2),
                 fixed(f.fix, 2), fixed(f.arm_balance, 2),
                 fixed(f.fix_balance, 2)])
        c.figures += 7
    start, end = text.find("<svg"), text.find("</svg>")
    check_chart(c, text[start:end + 6], terms, months, sched)


# ----- The term sets -----

def term_sets(folder, listed="terms.txt"):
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


def main():
    folder = sys.argv[1]
    failures = []
    passed = 0
    checked = [(name, v, ("csv", "summary.txt", "printout.txt", "svg"))
               for name, v in term_sets(folder)]
    checked += [(name, v, ("html",))
                for name, v in term_sets(folder, "pages.txt")]
    checks = {"csv": lambda c, text, terms, months, sched:
              check_csv(c, text, months, sched.costs, terms[0]),
              "summary.txt": check_summary,
              "printout.txt": lambda c, text, terms, months, sched:
              check_printout(c, text, terms, months),
              "svg": check_chart,
              "html": check_html}
    for name, v, suffixes in checked:
        terms = (read_double(v["-a"]), read_double(v["-f"]),
                 read_double(v["-r"]), read_double(v["-s"]),
                 read_double(v["-c"]), int(v["-m"]))
        sched = Schedule()
        sched.initial = int(v.get("--initial-months", 12))
        sched.interval = int(v.get("--adjust-every", 12))
        sched.first = (read_double(v["--first-step"]) if "--first-step" in v
                       else terms[3])
        sched.fix_costs = read_double(v.get("--fixed-costs", "0"))
        sched.arm_costs = read_double(v.get("--arm-costs", "0"))
        sched.custom = (sched.initial != 12 or sched.interval != 12
                        or sched.first != terms[3])
        sched.costs = sched.fix_costs != 0 or sched.arm_costs != 0
        months = walk(*terms, sched.initial, sched.interval, sched.first,
                      sched.fix_costs, sched.arm_costs)
        c = Checker(name)
        for suffix in suffixes:
            with open(f"{folder}/{name}.{suffix}", encoding="utf-8",
                      newline="") as f:
                checks[suffix](c, f.read(), terms, months, sched)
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
