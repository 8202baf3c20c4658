#!/usr/bin/env python3
"""The figures that arm_schedule_test.cpp and monthly_run_test.cpp expect of
ARMs on other schedules than once a year, worked out in exact fractions,
and the rates an ARM's note sets in each scenario.

A model of its own, not the program's formulas: it walks the balance month
by month (each month's interest is the balance times the yearly rate / 12,
the payment repays the rest), re-amortises the balance then owed over the
months left at every change of rate, and keeps the room under the cap in
exact percentage points. `note_rates` sets the rate at each adjustment as
a note does, in exact decimals: index + margin rounded to a step, moved
from the rate before by at most that adjustment's step either way, then
kept within the floor and the cap; `walk_rates` walks a loan through any
such rates. Run it to print the rows of the tables; a figure within a
millionth of a cent of a half cent is flagged, as the program's rounding
could then print the other cent. Run with `--check arm_schedule_test.cpp`
it works out every figure of that file's table afresh, and the published
figures of the regulator's sample, and fails on any that differs.
"""
from fractions import Fraction as F
import math
import re
import sys


def factor(rate, months):
    """The annuity factor: the present value of 1 a month for `months`."""
    r = rate / 12
    if months == 0:
        return F(0)
    if r == 0:
        return F(months)
    return (1 - 1 / (1 + r) ** months) / r


def walk(loan, start, cap, length, initial, interval, first, step, costs=0):
    room = cap * 100 - start * 100
    rate = start
    payment = loan / factor(rate, length)
    balance = F(loan)
    interest = F(0)
    adjustment = 0
    over = False
    months = []
    for j in range(1, length + 1):
        rose = False
        if j > initial and (j - initial - 1) % interval == 0:
            adjustment += 1
            limit = first if adjustment == 1 else step
            if not over and limit > 0:
                if limit * 100 <= room:
                    rate += limit
                    room -= limit * 100
                else:
                    if room > 0:  # what is left of the room, once
                        rate += room / 100
                    over = True
                rose = rate != months[-1]["rate"]
            elif not over and adjustment > 1:
                over = True
            if rose:
                payment = balance / factor(rate, length - j + 1)
        interest += balance * rate / 12
        balance += balance * rate / 12 - payment
        months.append(dict(j=j, rate=rate, payment=payment, interest=interest,
                           balance=balance, cost=interest + costs, rose=rose))
    return months


def rounded(x, step, how):
    """`x` to a multiple of `step`: nearest (a tie up), up, down or none."""
    if how == "none":
        return x
    q = x / step
    n = {"up": math.ceil(q), "down": math.floor(q)}.get(
        how, math.floor(q + F(1, 2)))
    return n * step


def index_at(month, path, start_index):
    """The index of the last point of `path` at or before `month`."""
    value = start_index
    for m, v in path:
        if m <= month:
            value = v
    return value


def note_rates(start, cap, length, initial, interval, first, step,
               scenario="worst", floor=F(0), margin=F(0), index=F(0),
               path=(), rounding="nearest", round_to=F(1, 800)):
    """The rate after each adjustment, by its month: toward the cap
    (worst), the floor (best), or the fully indexed rate of the index at
    the start (unchanged) or of the path's index in the month (path). A
    start above the cap never changes."""
    rates = {}
    rate = start
    for k, j in enumerate(range(initial + 1, length + 1, interval), 1):
        if start > cap:
            rates[j] = start
            continue
        limit = max(first if k == 1 else step, 0)
        if scenario == "worst":
            target = cap
        elif scenario == "best":
            target = floor
        else:
            ix = index if scenario == "unchanged" else index_at(j, path, index)
            target = rounded(ix + margin, round_to, rounding)
        rate = min(max(target, rate - limit), rate + limit)
        rate = min(max(rate, min(floor, cap)), cap)
        rates[j] = rate
    return rates


def walk_rates(loan, start, length, rates, costs=0):
    """A loan at `start` whose rate becomes rates[j] in month j, the
    balance re-amortised over the months left where the rate changes."""
    rate = start
    payment = loan / factor(rate, length)
    balance = F(loan)
    interest = F(0)
    months = []
    for j in range(1, length + 1):
        rose = j in rates and rates[j] != rate
        if rose:
            rate = rates[j]
            payment = balance / factor(rate, length - j + 1)
        interest += balance * rate / 12
        balance += balance * rate / 12 - payment
        months.append(dict(j=j, rate=rate, payment=payment, interest=interest,
                           balance=balance, cost=interest + costs, rose=rose))
    return months


def cents(x):
    hundredths = x * 100
    whole = hundredths.numerator // hundredths.denominator
    if abs(hundredths - whole - F(1, 2)) < F(1, 10**6):
        print(f"warning: {float(x)} lies on a half cent", file=sys.stderr)
    q = F(round(hundredths)) / 100
    return f"{float(q):.2f}"


def percent(rate):
    return f"{float(rate * 100):.4f}"


D = F  # decimal terms, exactly: D('0.055')

SCHEDULES = [
    # name, loan, start, cap, length, initial, interval, first, step
    ("5/1, 2/2/5", 200000, "0.06", "0.11", 360, 60, 12, "0.02", "0.02"),
    ("5/1, 5/2/5", 200000, "0.06", "0.11", 360, 60, 12, "0.05", "0.02"),
    ("7/1, 2/2/5", 350000, "0.0625", "0.1125", 360, 84, 12, "0.02", "0.02"),
    ("7/1, 5/2/5", 350000, "0.0625", "0.1125", 360, 84, 12, "0.05", "0.02"),
    ("10/1, 2/2/5", 150000, "0.0575", "0.1075", 360, 120, 12, "0.02", "0.02"),
    ("10/1, 5/2/5", 150000, "0.0575", "0.1075", 360, 120, 12, "0.05", "0.02"),
    ("5/6, 2/1/5", 300000, "0.055", "0.105", 360, 60, 6, "0.02", "0.01"),
    ("7/6, 2/1/5", 250000, "0.0675", "0.1175", 360, 84, 6, "0.02", "0.01"),
    ("10/6, 2/1/5", 400000, "0.07", "0.12", 360, 120, 6, "0.02", "0.01"),
    ("first step above the room", 120000, "0.05", "0.07", 240, 60, 12,
     "0.03", "0.01"),
    ("first step 0", 120000, "0.04", "0.065", 240, 36, 12, "0", "0.01"),
    ("every month", 80000, "0.05", "0.059", 120, 12, 1, "0.0025", "0.0025"),
    ("fixed for the whole term", 90000, "0.045", "0.095", 360, 360, 12,
     "0.01", "0.01"),
    ("six-monthly, cap by a partial step", 300000, "0.055", "0.1025", 360, 60,
     6, "0.02", "0.01"),
    ("the regulator's sample", 10000, "0.1241", "0.1741", 360, 12, 12,
     "0.02", "0.02"),
]


def check(test_file):
    """Every figure of the table in `test_file` (arm_schedule_test.cpp)
    against the model, both walks of the model against each other, and the
    regulator's sample against its published payments."""
    failures = []
    text = open(test_file, encoding="utf-8").read()
    # The table of the test of the figures, up to the next test.
    text = text[text.find("TEST(ArmScheduleFigures"):]
    text = text[:text.find("TEST(", 1)]
    seen = 0
    for name, loan, start, cap, length, initial, interval, first, step in \
            SCHEDULES:
        m = walk(loan, D(start), D(cap), length, initial, interval, D(first),
                 D(step))
        rates = note_rates(D(start), D(cap), length, initial, interval,
                           D(first), D(step))
        if m != walk_rates(loan, D(start), length, rates):
            failures.append(f"{name}: the note's rule walks otherwise")
        at = text.find('{"' + name + '",')
        if at < 0:
            continue
        seen += 1
        end = text.find('\n      {"', at + 1)
        case = text[at:end if end > 0 else len(text)]
        terms = re.search(r"\{([\d.]+), ([\d.]+), ([\d.]+), (\d+)\},\s*"
                          r"\{(\d+), (\d+), ([\d.]+), ([\d.]+)\}", case)
        written = [float(x) for x in terms.groups()]
        wanted = [loan, float(start), float(cap), length, initial, interval,
                  float(first), float(step)]
        if written != wanted:
            failures.append(f"{name}: terms {written}, the model's {wanted}")
        changes = [(str(x["j"]), percent(x["rate"]), cents(x["payment"]))
                   for x in m if x["j"] == 1 or x["rose"]]
        triples = re.findall(r'\{(\d+), "([\d.]+)", "([\d.]+)"\}', case)
        shown = [t for t in triples if len(t[1].split(".")[1]) == 4]
        if shown != changes:
            failures.append(f"{name}: changes {shown}, the model's {changes}")
        for j, interest, balance in triples:
            if len(interest.split(".")[1]) == 2:
                x = m[int(j) - 1]
                model = (cents(x["interest"]), cents(x["balance"]))
                if (interest, balance) != model:
                    failures.append(f"{name}, month {j}: {interest}, "
                                    f"{balance}, the model's {model}")
    if seen != len(re.findall(r'^      \{"', text, re.M)) or seen == 0:
        failures.append(f"{seen} cases of {test_file} found in the model")
    sample = walk(10000, D("0.1241"), D("0.1741"), 360, 12, 12, D("0.02"),
                  D("0.02"))
    published = [cents(sample[0]["payment"]),
                 cents(max(x["payment"] for x in sample))]
    if published != ["106.03", "145.34"]:
        failures.append(f"the regulator's sample: {published}")
    for f in failures:
        print(f)
    return 1 if failures else 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        sys.exit(check(sys.argv[2]))
    for name, loan, start, cap, length, initial, interval, first, step in \
            SCHEDULES:
        m = walk(loan, D(start), D(cap), length, initial, interval, D(first),
                 D(step))
        changes = [x for x in m if x["j"] == 1 or x["rose"]]
        print(f'// {name}')
        print('  changes: ' + ', '.join(
            f'{{{x["j"]}, "{percent(x["rate"])}", "{cents(x["payment"])}"}}'
            for x in changes))
        for j in sorted({initial, min(initial + 1, length),
                         min(initial + 1 + interval, length), length - 1,
                         length}):
            if 1 <= j <= length:
                x = m[j - 1]
                print(f'  month {j}: interest {cents(x["interest"])}, '
                      f'balance {cents(x["balance"])}')


if __name__ == "__main__":
    main()
