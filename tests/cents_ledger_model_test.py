#!/usr/bin/env python3
"""The cents ledger, the APR, the total interest percentage and the first
five years' totals, printed by tests/cents_ledger_print for a table of term
sets, against an independent model in Python's exact decimal arithmetic.
Every row of the printed ledger must also reconcile with itself. Run with
the printer's path, after the words of the emulator that runs it in a
build for another kind of machine; exits 0 when all holds."""

import random
import subprocess
import sys
from decimal import ROUND_FLOOR, ROUND_HALF_UP, Decimal, localcontext
from fractions import Fraction

PRINTER = sys.argv[1:]
FAILURES = []
UNIT = 10 ** 18          # units of a rate: 1 is 10^18
MONTH_UNITS = 12 * UNIT  # a month's rate is units / (12 * 10^18)


def check(what, shown, expected):
    if shown != expected:
        FAILURES.append(f"{what}: {shown!r}, expected {expected!r}")


def units(text):
    """The rate's units, read as the exact decimal it is written as."""
    return int(Decimal(text) * UNIT)


def half_up(x):
    """A Decimal rounded half up to a whole number."""
    return int(x.quantize(Decimal(1), rounding=ROUND_HALF_UP))


def model_interest(owed, u):
    with localcontext() as c:
        c.prec = 80
        return half_up(Decimal(owed) * Decimal(u) / Decimal(MONTH_UNITS))


def model_payment(owed, u, n):
    """The annuity payment owed * r / (1 - (1 + r)^-n) rounded half up; a
    value within 10^-40 of a half cent is settled in exact fractions."""
    if owed == 0:
        return 0
    with localcontext() as c:
        c.prec = 100
        if u == 0:
            return half_up(Decimal(owed) / n)
        r = Decimal(u) / Decimal(MONTH_UNITS)
        p = Decimal(owed) * r / (1 - (1 + r) ** -n)
        fraction = p - p.to_integral_value(rounding=ROUND_FLOOR)
        if abs(fraction - Decimal("0.5")) > Decimal("1e-40") * max(p, 1):
            return half_up(p)
    r = Fraction(u, MONTH_UNITS)
    exact = owed * r / (1 - (1 + r) ** -n)
    return int((exact + Fraction(1, 2)).__floor__())


def model_ledger(amount, months, plan):
    rows, owed, to_date, rate, scheduled = [], amount, 0, 0, 0
    changes = dict(plan)
    for j in range(1, months + 1):
        if j in changes:
            rate = changes[j]
            scheduled = model_payment(owed, rate, months - j + 1)
        interest = model_interest(owed, rate)
        payment = scheduled
        if j == months or payment > owed + interest:
            payment = owed + interest
        owed -= payment - interest
        to_date += interest
        rows.append([j, rate, scheduled, payment, interest, payment - interest,
                     owed, to_date])
    return rows


def discounted_excess(i, amount, payments):
    """Sum of payment_k / (1 + i)^k less the amount, in 60 digits."""
    with localcontext() as c:
        c.prec = 60
        v = 1 / (1 + i)
        s = Decimal(0)
        for p in reversed(payments):
            s = (s + p) * v
        return s - amount


def check_apr(name, shown, financed, payments):
    """The APR shown, in thousandths of a percent, is right when the exact
    rate lies in [k - 1/2, k + 1/2) thousandths: the discounted excess,
    which falls as the rate rises, is at least 0 at the lower end and below
    0 at the upper."""
    if financed <= 0 or sum(payments) < financed:
        check(name + ": apr", shown, "none")
        return
    if shown == "none":
        check(name + ": apr", shown, "a figure")
        return
    k = int(shown)
    with localcontext() as c:
        c.prec = 60
        low = (Decimal(k) - Decimal("0.5")) / 100000 / 12
        high = (Decimal(k) + Decimal("0.5")) / 100000 / 12
    if not (discounted_excess(low, financed, payments) >= 0
            and discounted_excess(high, financed, payments) < 0):
        FAILURES.append(f"{name}: APR {k} thousandths is not the exact "
                        "rate rounded")


def run_printer(amount, months, costs, plan):
    words = [f"{m}:{r}" for m, r in plan]
    r = subprocess.run(PRINTER + [str(amount), str(months), str(costs)]
                       + words, capture_output=True, text=True, check=False)
    return r.returncode, r.stdout, r.stderr


def check_case(name, amount, months, costs, plan, first_payment=None):
    status, out, err = run_printer(amount, months, costs, plan)
    check(name + ": status", (status, err), (0, ""))
    if status != 0:
        return
    lines = out.splitlines()
    rows = [[int(w) for w in line.split()] for line in lines[:-3]]
    apr_line, tip_line, five_line = (line.split() for line in lines[-3:])
    exact_plan = [(m, units(r)) for m, r in plan]
    want = model_ledger(amount, months, exact_plan)
    check(name + ": months", len(rows), months)
    wrong = [(got, exp) for got, exp in zip(rows, want) if got != exp]
    if wrong:
        FAILURES.append(f"{name}: {len(wrong)} months differ from the model,"
                        f" the first {wrong[0][0]}, expected {wrong[0][1]}")
    # Each row reconciles with itself and the row before it.
    owed, to_date = amount, 0
    for month, _, _, payment, interest, principal, after, itd in rows:
        to_date += interest
        if (payment != interest + principal or after != owed - principal
                or itd != to_date or after < 0):
            FAILURES.append(f"{name}: month {month} does not reconcile")
            break
        owed = after
    if rows:
        check(name + ": owed at the end", rows[-1][6], 0)
    if first_payment is not None:
        check(name + ": first payment", rows[0][3], first_payment)
    payments = [row[3] for row in rows]
    check_apr(name, apr_line[1], amount - costs, payments)
    total_interest = rows[-1][7]
    tip = (Fraction(total_interest * 100000, amount) + Fraction(1, 2)).__floor__() \
        if amount else None
    check(name + ": tip", tip_line[1], str(tip) if amount else "none")
    counted = min(60, months)
    check(name + ": in 5 years", five_line[1:],
          [str(counted), "1" if months < 60 else "0",
           str(sum(payments[:counted]) + costs),
           str(amount - rows[counted - 1][6])])


CASES = [
    # name, amount in cents, months, up-front costs in cents, rate plan
    ("published 162,000 at 3.875 %", 16200000, 360, 0, [(1, ".03875")],
     76178),
    ("the same with costs", 16200000, 360, 450000, [(1, ".03875")], 76178),
    ("a rise", 30000000, 360, 150000,
     [(1, ".055"), (61, ".075"), (73, ".095"), (85, ".105")], None),
    ("a fall", 25000000, 360, 0, [(1, ".07"), (61, ".05"), (73, ".03")],
     None),
    ("down to 0 and up again", 5000000, 120, 0,
     [(1, ".04"), (25, "0"), (49, ".06")], None),
    ("a zero rate", 10000001, 360, 0, [(1, "0")], 27778),
    ("a zero rate paid off before the end", 9, 6, 0, [(1, "0")], 2),
    ("one month", 100000, 1, 0, [(1, ".06")], 100500),
    ("32767 months", 9000000, 32767, 0, [(1, ".045")], None),
    ("32767 months, a rise near the end", 9000000, 32767, 100000,
     [(1, ".045"), (32700, ".095")], None),
    ("10^13 dollars at the highest rate", 10 ** 15, 360, 0,
     [(1, ".999999999999999999")], None),
    ("10^13 dollars over 32767 months", 10 ** 15, 32767, 10 ** 12,
     [(1, ".095")], None),
    ("an exact half cent", 588, 2, 0, [(1, ".5")], 313),
    # Worked out afresh at month 13 on what is owed, the payment is a cent
    # less than before.
    ("changes to the same rate", 51165366, 360, 0,
     [(1, ".03875"), (13, ".03875"), (25, ".03875")], None),
    ("one cent", 1, 360, 0, [(1, ".05")], 0),
    ("the smallest rate", 100000000, 360, 0, [(1, "1e-18")], 277778),
    ("a change in the last month", 1000000, 24, 0,
     [(1, ".06"), (24, ".12")], None),
    ("costs as large as the amount", 100000, 12, 100000, [(1, ".06")], None),
    ("nothing lent", 0, 12, 0, [(1, ".06")], 0),
]


def generated_cases(count):
    """Term sets drawn at random, the same every run."""
    rng = random.Random(29)
    for k in range(count):
        amount = rng.choice([rng.randint(1, 10 ** 4), rng.randint(1, 10 ** 8),
                             rng.randint(1, 10 ** 15)])
        months = rng.choice([rng.randint(1, 24), rng.randint(1, 480)])
        starts = sorted(rng.sample(range(2, months + 1),
                                   min(months - 1, rng.randint(0, 4))))
        plan = [(m, str(Decimal(rng.randint(0, 200000)) / 1000000))
                for m in [1] + starts]
        costs = rng.choice([0, rng.randint(0, amount)])
        yield (f"generated {k}", amount, months, costs, plan, None)


def main():
    for case in CASES + list(generated_cases(30)):
        check_case(*case)
    for failure in FAILURES:
        print(failure)
    sys.exit(1 if FAILURES else 0)


if __name__ == "__main__":
    main()
