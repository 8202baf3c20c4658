#!/usr/bin/env python3
"""--ledger=cents --csv, the servicer's schedule of both loans, through the
built program for a table of term sets, against the exact decimal model of
the cents ledger (cents_ledger_model_test.py): the fixed loan at its rate,
the ARM at the worst case's rates (each rise the step, the first the first
step, never above the cap), worked out here in decimal. Every row must
reconcile: payment = interest + principal, what is owed falls by the
principal, the interest to date is the months' interest summed. Run with
the program's path, after the words of the emulator that runs it in a
build for another kind of machine; exits 0 when all holds."""

import os
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction

# The model beside this file, imported without writing its compiled form
# into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cents_ledger_model_test import UNIT, model_ledger, units  # noqa: E402

PROGRAM = sys.argv[1:]
FAILURES = []


def check(what, shown, expected):
    if shown != expected:
        FAILURES.append(f"{what}: {shown!r}, expected {expected!r}")


def money(cents):
    sign = "-" if cents < 0 else ""
    return f"{sign}{abs(cents) // 100}.{abs(cents) % 100:02d}"


def worst_plan(start, first, step, cap, months, initial, every):
    """The ARM's rates at the worst case, in units, where they change."""
    plan, rate, k = [(1, start)], start, 0
    for month in range(initial + 1, months + 1, every):
        k += 1
        if start > cap:
            break
        rate = min(rate + (first if k == 1 else step), cap)
        if rate != plan[-1][1]:
            plan.append((month, rate))
    return plan


# name, amount in cents, fixed, start, step, cap, months, initial, every,
# first step, costs (fixed, ARM) as written.
CASES = [
    ("a rise a year, 162,000 at 3.875 %", 16200000, ".03875", ".03875",
     ".01", ".08875", 360, 12, 12, None, None),
    ("a 5/6 ARM with a first step of 2 and costs", 30000000, ".065", ".055",
     ".01", ".105", 360, 60, 6, ".02", ("3000", "1500")),
    ("zero rates", 9000000, "0", "0", "0", "0", 360, 12, 12, None, None),
    ("one month", 9000000, ".07", ".045", ".01", ".095", 1, 12, 12, None,
     None),
    ("32767 months", 9000000, ".07", ".045", ".01", ".095", 32767, 12, 12,
     None, None),
    ("a start above the cap", 10000000, ".05", ".09", ".01", ".08", 120, 12,
     12, None, None),
]


def run_case(name, amount, fixed, start, step, cap, months, initial, every,
             first, costs):
    args = ["-a", money(amount), "-f", fixed, "-r", start, "-s", step, "-c",
            cap, "-m", str(months), "--ledger=cents", "--csv"]
    if (initial, every) != (12, 12):
        args += ["--initial-months", str(initial), "--adjust-every", str(every)]
    if first:
        args += ["--first-step", first]
    if costs:
        args += ["--fixed-costs", costs[0], "--arm-costs", costs[1]]
    r = subprocess.run(PROGRAM + args, capture_output=True, check=False)
    check(f"{name}: status", (r.returncode, r.stderr), (0, b""))
    records = r.stdout.decode().split("\r\n")
    header = records[0].split(",")
    rows = [dict(zip(header, rec.split(","))) for rec in records[1:-1]]
    check(f"{name}: months", len(rows), months)
    fixed_rows = model_ledger(amount, months, [(1, units(fixed))])
    arm_plan = worst_plan(units(start), units(first or step), units(step),
                          units(cap), months, initial, every)
    arm_rows = model_ledger(amount, months, arm_plan)
    bad = 0
    owed = {"arm": amount, "fixed": amount}
    to_date = {"arm": 0, "fixed": 0}
    for row, a, x in zip(rows, arm_rows, fixed_rows):
        j = a[0]
        want = {"month": str(j), "year": str((j - 1) // 12 + 1),
                "month_of_year": str((j - 1) % 12 + 1),
                "arm_rate_percent":
                    f"{float(Fraction(a[1], UNIT)) * 100:.4f}"}
        for loan, m in (("arm", a), ("fixed", x)):
            want[f"{loan}_payment"] = money(m[3])
            want[f"{loan}_interest"] = money(m[4])
            want[f"{loan}_principal"] = money(m[5])
            want[f"{loan}_balance"] = money(m[6])
            want[f"{loan}_interest_to_date"] = money(m[7])
        got = {k: row.get(k) for k in want}
        # Each row reconciles with itself and the row before.
        cents = {k: int(Decimal(v) * 100) for k, v in row.items()
                 if k not in ("month", "year", "month_of_year",
                              "arm_rate_percent")}
        sums = True
        for loan in ("arm", "fixed"):
            sums = sums and cents[f"{loan}_payment"] == (
                cents[f"{loan}_interest"] + cents[f"{loan}_principal"])
            sums = sums and cents[f"{loan}_balance"] == (
                owed[loan] - cents[f"{loan}_principal"])
            to_date[loan] += cents[f"{loan}_interest"]
            sums = sums and cents[f"{loan}_interest_to_date"] == to_date[loan]
            owed[loan] = cents[f"{loan}_balance"]
        if got != want or not sums:
            bad += 1
            if bad <= 3:
                check(f"{name}: month {j}", got, want)
                check(f"{name}: month {j} reconciles", sums, True)
    check(f"{name}: months that differ", bad, 0)
    check(f"{name}: nothing owed at the end", owed, {"arm": 0, "fixed": 0})
    return rows


def main():
    for case in CASES:
        rows = run_case(*case)
        if case[0].startswith("a rise a year") and rows:
            # The published figure: 162,000 at 3.875 % over 360 months.
            check("the published payment", rows[0]["fixed_payment"],
                  "761.78")
    for f in FAILURES:
        print("FAILED " + f)
    print(f"{len(CASES)} term sets, {len(FAILURES)} failures")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
