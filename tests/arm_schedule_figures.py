#!/usr/bin/env python3
"""The figures that arm_schedule_test.cpp and monthly_run_test.cpp expect of
ARMs on other schedules than once a year, worked out in exact fractions.

A model of its own, not the program's formulas: it walks the balance month
by month (each month's interest is the balance times the yearly rate / 12,
the payment repays the rest), re-amortises the balance then owed over the
months left at every rise, and keeps the room under the cap in exact
percentage points. Run it to print the rows of the tables; a figure within
a millionth of a cent of a half cent is flagged, as the program's rounding
could then print the other cent.
"""
from fractions import Fraction as F
import sys


def factor(rate, months):
    """The annuity factor: the present value of 1 a month for `months`."""
    r = rate / 12
    if months == 0:
        return F(0)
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


def main():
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
