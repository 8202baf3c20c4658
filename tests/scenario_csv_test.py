#!/usr/bin/env python3
"""The term sets of tests/arm_scenarios_test.py (a 7/1 falling to its fully
indexed rate, a 5/1 whose first cap binds, falls to the floor, the
roundings, paths that rise, fall and jump beyond the caps), run through
the program's CSV, against the exact model of
tests/arm_schedule_figures.py: every field of every row, the fixed loan's
(at 7 %) included, must be the model's figure as shown. Run with the
program's path, after the words of the emulator that runs it in a build
for another kind of machine; exits 0 when all holds."""

import csv
import io
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from arm_scenarios_test import CASES, model  # noqa: E402
from arm_schedule_figures import D, cents, percent, walk_rates  # noqa: E402

PROGRAM = sys.argv[1:]
FIXED = "0.07"
OPTION = {"loan": "-a", "start": "-r", "first": "--first-step", "step": "-s",
          "cap": "-c", "term": "-m", "initial": "--initial-months",
          "interval": "--adjust-every", "scenario": "--scenario",
          "index": "--index", "margin": "--margin", "floor": "--floor",
          "rounding": "--rounding", "round-to": "--round-to"}


def expected_rows(terms, note, path_text):
    n = terms["term"]
    arm = model(terms, note, path_text)
    fixed = walk_rates(int(terms["loan"]), D(FIXED), n, {})
    rows = []
    # A month's interest and principal are the differences of the shown
    # interest to date and of the shown balances (the amount before month
    # 1), in whole cents.
    def whole_cents(text):
        return int(text.replace(".", "").replace("-", "")) * (
            -1 if text.startswith("-") else 1)

    def money(c):
        sign = "-" if c < 0 else ""
        return f"{sign}{abs(c) // 100}.{abs(c) % 100:02d}"

    before = {"arm": (0, whole_cents(cents(D(terms["loan"])))),
              "fixed": (0, whole_cents(cents(D(terms["loan"]))))}
    for a, f in zip(arm, fixed):
        j = a["j"]
        shown = {"arm": (cents(a["interest"]),
                         cents(a["balance"]) if j < n else "0.00"),
                 "fixed": (cents(f["interest"]),
                           cents(f["balance"]) if j < n else "0.00")}
        split = []
        for loan in ("arm", "fixed"):
            interest, balance = (whole_cents(t) for t in shown[loan])
            split += [money(interest - before[loan][0]),
                      money(before[loan][1] - balance)]
            before[loan] = (interest, balance)
        rows.append([str(j), str((j - 1) // 12 + 1), str((j - 1) % 12 + 1),
                     percent(a["rate"]), cents(a["payment"]),
                     cents(f["payment"]), shown["arm"][0],
                     shown["fixed"][0], shown["arm"][1], shown["fixed"][1]]
                    + split + [note["scenario"]])
    return rows


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for name, terms, note, path_text, _ in CASES:
            args = ["-f", FIXED, "--csv"]
            for k, v in {**terms, **note}.items():
                args += [OPTION[k], str(v)]
            if path_text is not None:
                path = os.path.join(tmp, "path.csv")
                with open(path, "w", encoding="utf-8", newline="") as f:
                    f.write(path_text)
                args += ["--index-path", path]
            r = subprocess.run(PROGRAM + args, capture_output=True, text=True,
                               check=False)
            if r.returncode != 0:
                failures.append(f"{name}: {r.returncode} {r.stderr}")
                continue
            table = list(csv.reader(io.StringIO(r.stdout)))
            want = expected_rows(terms, note, path_text)
            if len(table) != len(want) + 1 or table[0][-1] != "scenario":
                failures.append(f"{name}: {len(table)} lines, {table[0]}")
                continue
            for got, row in zip(table[1:], want):
                if got != row:
                    failures.append(f"{name}: {got}, the model's {row}")
                    break
    for f in failures:
        print(f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
