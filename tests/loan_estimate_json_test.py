#!/usr/bin/env python3
"""The Loan Estimate's members of the JSON's summary, read with jq from
the built program's document for a table of term sets, against the exact
decimal model of the cents ledger (cents_ledger_model_test.py): the fixed
loan's APR (the exact rate rounded to thousandths of a percent), its
total interest percentage and five-year totals, and the projected
payments' periods with the fixed payment and the ARM's highest (its worst
case's ledger); the ARM's figures that need the note's index, margin or
floor are null. Run with the program's path, after the words of the
emulator that runs it in a build for another kind of machine; exits 0 when
all holds."""

import os
import subprocess
import sys
import tempfile
from decimal import Decimal
from fractions import Fraction

# The model beside this file, imported without writing its compiled form
# into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cents_ledger_model_test as model  # noqa: E402
from cents_ledger_csv_test import worst_plan  # noqa: E402

PROGRAM = sys.argv[1:]
FAILURES = model.FAILURES
QUERY = (".summary | .apr_percent.fixed, .apr_percent.arm, "
         ".tip_percent.fixed, .tip_percent.arm, "
         ".in_5_years.fixed.paid, .in_5_years.fixed.principal_paid, "
         ".in_5_years.arm, (.projected_payments | length), "
         "(.projected_payments[] | .from_month, .to_month, .fixed, "
         ".arm_min, .arm_max)")


def cents(text):
    return int(Decimal(text) * 100)


# name, amount in cents, fixed, start, step, cap, months, initial, every,
# first step, fixed costs in cents, the periods' first and last months.
CASES = [
    ("162,000 at 3.875 %, a yearly ARM, costs", 16200000, ".03875", ".03875",
     ".01", ".08875", 360, 12, 12, None, 300000,
     [(1, 12), (13, 24), (25, 36), (37, 360)]),
    ("a 5/1 ARM with 2/2/5 caps", 40000000, ".065", ".0575", ".02", ".1075",
     360, 60, 12, ".02", 0, [(1, 60), (61, 72), (73, 84), (85, 360)]),
    ("a zero rate, shorter than five years", 1200000, "0", "0", "0", "0", 24,
     12, 12, None, 0, [(1, 24)]),
]


def run_case(name, amount, fixed, start, step, cap, months, initial, every,
             first, costs, periods):
    args = ["-a", f"{amount // 100}.{amount % 100:02d}", "-f", fixed, "-r",
            start, "-s", step, "-c", cap, "-m", str(months),
            "--fixed-costs", f"{costs // 100}.{costs % 100:02d}"]
    if (initial, every) != (12, 12):
        args += ["--initial-months", str(initial), "--adjust-every",
                 str(every)]
    if first:
        args += ["--first-step", first]
    with tempfile.TemporaryDirectory() as d:
        path = d + "/estimate.json"
        r = subprocess.run(PROGRAM + args + ["--json=" + path],
                           capture_output=True, text=True, check=False)
        model.check(f"{name}: status", (r.returncode, r.stderr), (0, ""))
        if r.returncode != 0:
            return
        out = subprocess.run(["jq", "-r", QUERY, path], capture_output=True,
                             text=True, check=True).stdout.split("\n")
    fixed_rows = model.model_ledger(amount, months, [(1, model.units(fixed))])
    payments = [row[3] for row in fixed_rows]
    model.check_apr(name + ", fixed", str(int(Decimal(out[0]) * 1000)),
                    amount - costs, payments)
    tip = (Fraction(fixed_rows[-1][7] * 100000, amount)
           + Fraction(1, 2)).__floor__()
    model.check(name + ": fixed TIP", int(Decimal(out[2]) * 1000), tip)
    counted = min(60, months)
    model.check(name + ": fixed in 5 years",
                (cents(out[4]), cents(out[5])),
                (sum(payments[:counted]) + costs,
                 amount - fixed_rows[counted - 1][6]))
    # Without the note's index and margin the ARM's are not shown.
    model.check(name + ": the ARM's nulls", (out[1], out[3], out[6]),
                ("null", "null", "null"))
    arm_rows = model.model_ledger(
        amount, months,
        worst_plan(model.units(start), model.units(first or step),
                   model.units(step), model.units(cap), months, initial,
                   every))
    model.check(name + ": periods", int(out[7]), len(periods))
    for k, (lo, hi) in enumerate(periods):
        got = out[8 + 5 * k:13 + 5 * k]
        if len(got) < 5:
            model.check(f"{name}: period {k + 1}", got, "five figures")
            continue
        model.check(f"{name}: period {k + 1}",
                    (int(got[0]), int(got[1]), cents(got[2]), got[3],
                     cents(got[4])),
                    (lo, hi, fixed_rows[0][2], "null",
                     max(row[2] for row in arm_rows[lo - 1:hi])))


def main():
    for case in CASES:
        run_case(*case)
    for f in FAILURES:
        print("FAILED " + f)
    print(f"{len(CASES)} term sets, {len(FAILURES)} failures")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
