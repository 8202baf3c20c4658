#!/usr/bin/env python3
"""The Loan Estimate's section for both loans, printed by
tests/loan_estimate_print for a table of term sets, against independent
models: the ARM's rate at each adjustment in each scenario from the
exact-fraction note of tests/arm_schedule_figures.py, each loan's cents
ledger, APR, TIP and first five years from the exact decimal model of
tests/cents_ledger_model_test.py, and the periods of projected payments,
their whole dollars and the adjustable interest rate table worked out here.
Run with the printer's path, after the words of the emulator that runs it
in a build for another kind of machine; exits 0 when all holds."""

import os
import random
import subprocess
import sys
from fractions import Fraction as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cents_ledger_model_test as cl  # noqa: E402
from arm_schedule_figures import note_rates, rounded  # noqa: E402

PRINTER = sys.argv[1:]
UNIT = 10 ** 18


def units(rate):
    """A Fraction rate in units of 10^-18, which it must be a whole number of."""
    u = rate * UNIT
    assert u.denominator == 1, rate
    return int(u)


def run(terms):
    words = [f"{k}={v}" for k, v in terms.items()]
    r = subprocess.run(PRINTER + words, capture_output=True, text=True,
                       check=False)
    return r.returncode, r.stdout, r.stderr


def parse(out):
    """The printer's lines: the fault, the ledgers' rows (None where
    absent), the figures' words, needs, periods and the rates' words."""
    shown = {"ledgers": {}, "figures": {}, "periods": []}
    lines = out.splitlines()
    k = 0
    while k < len(lines):
        words = lines[k].split()
        k += 1
        if words[0] == "ledger":
            if words[2:] == ["none"]:
                shown["ledgers"][words[1]] = None
                continue
            rows = []
            while k < len(lines) and lines[k][0].isdigit():
                rows.append([int(w) for w in lines[k].split()])
                k += 1
            shown["ledgers"][words[1]] = rows
        elif words[0] == "figures":
            shown["figures"][words[1]] = words[2:]
        elif words[0] == "period":
            shown["periods"].append(words[1:])
        else:
            shown[words[0]] = words[1:]
    return shown


def decimal_or_none(terms, key):
    return F(terms[key]) if key in terms else None


def model(terms):
    """What the section must be, worked out afresh."""
    amount, months = terms["amount"], terms["months"]
    fixed_costs = terms.get("fixed-costs", 0)
    arm_costs = terms.get("arm-costs", 0)
    initial, interval = terms.get("initial", 12), terms.get("interval", 12)
    start, cap, step = F(terms["start"]), F(terms["cap"]), F(terms["step"])
    first = F(terms.get("first", terms["step"]))
    index = decimal_or_none(terms, "index")
    margin = decimal_or_none(terms, "margin")
    floor = decimal_or_none(terms, "floor")
    floor = floor if floor is not None else (margin or F(0))
    rounding = terms.get("rounding", "nearest")
    round_to = F(terms.get("round-to", "0.00125"))

    def rates_of(scenario):
        return note_rates(start, cap, months, initial, interval, first, step,
                          scenario=scenario, floor=floor, margin=margin or 0,
                          index=index or 0, rounding=rounding,
                          round_to=round_to)

    def plan_of(scenario):
        plan = [(1, start)]
        for j, r in sorted(rates_of(scenario).items()):
            if r != plan[-1][1]:
                plan.append((j, r))
        return plan

    want = {"figures": {}, "ledgers": {}}
    plans = {s: plan_of(s) for s in ("unchanged", "best", "worst")}
    all_rates = [F(terms["fixed"])] + [r for p in plans.values() for _, r in p]
    if not (1 <= amount <= 10 ** 15 and 1 <= months <= 32767
            and fixed_costs >= 0 and arm_costs >= 0):
        want["fault"] = ["outside_ledger"]
    elif fixed_costs >= amount:
        want["fault"] = ["fixed_costs_not_below_amount"]
    elif arm_costs >= amount:
        want["fault"] = ["arm_costs_not_below_amount"]
    elif not all(0 <= r < 1 for r in all_rates):
        want["fault"] = ["outside_ledger"]
    else:
        want["fault"] = ["none"]
    if want["fault"] != ["none"]:
        return want

    def ledger(plan):
        return cl.model_ledger(amount, months,
                               [(m, units(r)) for m, r in plan])

    composite = index is not None and margin is not None
    lowest_known = terms.get("floor") is not None or margin is not None
    want["ledgers"]["fixed"] = ledger([(1, F(terms["fixed"]))])
    want["ledgers"]["arm"] = ledger(plans["unchanged"]) if composite else None
    want["ledgers"]["best"] = ledger(plans["best"]) if lowest_known else None
    want["ledgers"]["worst"] = ledger(plans["worst"])
    want["needs"] = [str(int(index is None)), str(int(margin is None)),
                     str(int(not lowest_known))]

    # The projected payments: each year's lowest and highest regular
    # payment of each loan; a period starts at year 1 and at each year
    # unlike the one before, and the fourth runs to the end of the term.
    def scheduled(name):
        rows = want["ledgers"][name]
        return None if rows is None else [row[2] for row in rows]

    fixed, low, high = scheduled("fixed"), scheduled("best"), \
        scheduled("worst")

    def span(p, a, b):
        return None if p is None else (min(p[a - 1:b]), max(p[a - 1:b]))

    years = (months + 11) // 12

    def year(y):
        a, b = (y - 1) * 12 + 1, min(y * 12, months)
        return span(fixed, a, b), span(low, a, b), span(high, a, b)

    starts = [y for y in range(1, years + 1) if y == 1 or year(y) != year(y - 1)]
    starts = starts[:4]
    want["periods"] = []
    for k, y in enumerate(starts):
        last = starts[k + 1] - 1 if k + 1 < len(starts) else years
        a, b = (y - 1) * 12 + 1, min(last * 12, months)
        ranges = [span(fixed, a, b), span(low, a, b), span(high, a, b)]
        dollars = [None if r is None else
                   tuple((F(c, 100) + F(1, 2)).__floor__() for c in r)
                   for r in ranges]
        words = [str(y), str(last), str(a), str(b)]
        for r in ranges + dollars:
            words += ["-", "-"] if r is None else [str(r[0]), str(r[1])]
        want["periods"].append(words)

    def word(rate):
        return "none" if rate is None else str(units(rate))

    worst_rates = list(rates_of("worst").values())
    best_rates = list(rates_of("best").values())
    adjusts = list(range(initial + 1, months + 1, interval))
    want["rates"] = [
        word(index), word(margin),
        word(rounded(index + margin, round_to, rounding)
             if composite else None),
        word(start),
        word(min([start] + best_rates) if lowest_known else None),
        word(max([start] + worst_rates)),
        str(adjusts[0] if adjusts else 0),
        str(interval if len(adjusts) > 1 else 0),
        word(max(first, 0)), word(max(step, 0))]
    return want


def check_loan(name, what, shown, rows, costs, amount):
    """One loan's figures against its ledger's rows, as a form shows them."""
    payments = [row[3] for row in rows]
    financed = amount - costs
    total = sum(payments)
    cl.check(f"{name}: {what} financed, total, charge", shown[0:3],
             [str(financed), str(total), str(total - financed)])
    cl.check_apr(f"{name}: {what}", shown[3], financed, payments)
    tip = (F(rows[-1][7] * 100000, amount) + F(1, 2)).__floor__()
    cl.check(f"{name}: {what} tip", shown[4], str(tip))
    counted = min(60, len(rows))
    cl.check(f"{name}: {what} in 5 years", shown[5:],
             [str(counted), str(int(len(rows) < 60)),
              str(sum(payments[:counted]) + costs),
              str(amount - rows[counted - 1][6])])


def check_case(name, terms, expect_years=None):
    status, out, err = run(terms)
    cl.check(name + ": status", (status, err), (0, ""))
    if status != 0:
        return None
    shown, want = parse(out), model(terms)
    cl.check(name + ": fault", shown.get("fault"), want["fault"])
    if want["fault"] != ["none"]:
        return shown
    for loan, rows in want["ledgers"].items():
        got = shown["ledgers"].get(loan, "missing")
        if got is None or rows is None or got == "missing":
            cl.check(f"{name}: ledger {loan}", got is None, rows is None)
            continue
        wrong = [(g, w) for g, w in zip(got, rows) if g != w]
        cl.check(f"{name}: ledger {loan} months", len(got), len(rows))
        if wrong:
            cl.FAILURES.append(f"{name}: ledger {loan}: {len(wrong)} months "
                               f"differ, the first {wrong[0][0]}, expected "
                               f"{wrong[0][1]}")
    cl.check(name + ": ARM figures shown", "arm" in shown["figures"],
             want["ledgers"]["arm"] is not None)
    check_loan(name, "fixed", shown["figures"]["fixed"],
               want["ledgers"]["fixed"], terms.get("fixed-costs", 0),
               terms["amount"])
    if want["ledgers"]["arm"] is not None and "arm" in shown["figures"]:
        check_loan(name, "arm", shown["figures"]["arm"],
                   want["ledgers"]["arm"], terms.get("arm-costs", 0),
                   terms["amount"])
    for key in ("needs", "periods", "rates"):
        cl.check(f"{name}: {key}", shown.get(key), want[key])
    if expect_years is not None:
        cl.check(name + ": the periods' years",
                 [(int(p[0]), int(p[1])) for p in shown["periods"]],
                 expect_years)
    return shown


FIVE_ONE = dict(amount=30000000, months=360, fixed=".065", start=".04",
                first=".02", step=".02", cap=".09", initial=60, interval=12)
CASES = [
    # name, terms, the periods' years where the issue names them
    ("a 5/1 ARM with 2/2/5 caps", dict(
        FIVE_ONE, index=".045", margin=".0225", **{"fixed-costs": 300000,
                                                   "arm-costs": 150000}),
     [(1, 5), (6, 6), (7, 7), (8, 30)]),
    ("the same without a note", FIVE_ONE, [(1, 5), (6, 6), (7, 7), (8, 30)]),
    ("a floor alone gives the minimum", dict(FIVE_ONE, floor=".03"), None),
    ("the index alone gives no composite", dict(FIVE_ONE, index=".03"), None),
    ("a falling composite, rounded up", dict(
        FIVE_ONE, start=".06", cap=".11", index=".0102", margin=".0275",
        rounding="up"), None),
    ("a 5/6 ARM with 2/1/5 caps", dict(
        FIVE_ONE, interval=6, step=".01", index=".05", margin=".025",
        **{"arm-costs": 99}), None),
    ("a 1/1 ARM whose rate may change in year 2", dict(
        FIVE_ONE, start=".03", first=".01", step=".01", cap=".08",
        initial=12, margin=".0275", index=".04"), None),
    ("a start above the cap", dict(FIVE_ONE, start=".1", margin=".02"), None),
    ("a term of 40 months", dict(
        FIVE_ONE, months=40, initial=24, interval=12, margin=".03",
        index=".01", **{"fixed-costs": 5000}), None),
    ("one month", dict(FIVE_ONE, months=1, initial=1, interval=1,
                       margin=".02", index=".02"), None),
    ("no adjustment within the term", dict(
        FIVE_ONE, months=60, margin=".02", index=".02"), None),
    ("zero rates without costs", dict(
        FIVE_ONE, fixed="0", start="0", first="0", step="0", cap="0",
        margin="0", index="0"), None),
    ("costs a cent below the amount", dict(
        FIVE_ONE, amount=100000, **{"fixed-costs": 99999,
                                    "arm-costs": 99999}), None),
    ("32767 months", dict(
        FIVE_ONE, amount=9000000, months=32767, fixed=".07", start=".045",
        first=".01", step=".01", cap=".095", initial=12, interval=12,
        margin=".03", index=".02"), None),
    # Faults: costs that leave nothing financed, and a rate no ledger keeps.
    ("the fixed loan's costs the amount", dict(
        FIVE_ONE, **{"fixed-costs": 30000000}), None),
    ("the ARM's costs the amount", dict(
        FIVE_ONE, **{"arm-costs": 30000000}), None),
    ("the ARM's costs above the amount", dict(
        FIVE_ONE, **{"arm-costs": 30000001}), None),
    ("a margin that takes the rate below 0", dict(
        FIVE_ONE, margin="-.05", index=".0"), None),
]

PUBLISHED = dict(amount=16200000, months=360, fixed=".03875", start=".03875",
                 step="0", cap=".03875")


def generated(count):
    """Term sets drawn at random, the same every run."""
    rng = random.Random(37)
    for k in range(count):
        months = rng.choice([rng.randint(1, 36), rng.randint(37, 480)])
        amount = rng.choice([rng.randint(1, 10 ** 5),
                             rng.randint(1, 10 ** 9)])
        def rate(hi):
            return f"{rng.randint(0, hi) / 10 ** 5:.5f}"

        terms = dict(amount=amount, months=months, fixed=rate(12000),
                     start=rate(10000), first=rate(5000), step=rate(3000),
                     cap=rate(15000), initial=rng.randint(1, months),
                     interval=rng.randint(1, max(1, months // 3)))
        for key, hi in (("index", 8000), ("margin", 4000), ("floor", 5000)):
            if rng.random() < 0.6:
                terms[key] = rate(hi)
        terms["rounding"] = rng.choice(["nearest", "up", "down", "none"])
        if rng.random() < 0.5:
            terms["fixed-costs"] = rng.randint(0, amount - 1)
        if rng.random() < 0.5:
            terms["arm-costs"] = rng.randint(0, amount - 1)
        yield (f"generated {k}", terms, None)


def main():
    for case in CASES + list(generated(40)):
        check_case(*case)
    # A published figure: 162,000 at 3.875 % over 360 months pays 761.78 a
    # month and has paid off 15,773 (in whole dollars) after five years.
    shown = check_case("published 162,000 at 3.875 %", PUBLISHED)
    if shown is not None:
        cl.check("published: payment", shown["ledgers"]["fixed"][0][3], 76178)
        paid_off = int(shown["figures"]["fixed"][-1])
        cl.check("published: principal paid off in 5 years",
                 (F(paid_off, 100) + F(1, 2)).__floor__(), 15773)
        cl.check("published: fixed projected payment in whole dollars",
                 shown["periods"][0][10:12], ["762", "762"])
    for failure in cl.FAILURES:
        print(failure)
    sys.exit(1 if cl.FAILURES else 0)


if __name__ == "__main__":
    main()
