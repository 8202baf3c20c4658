#!/usr/bin/env python3
"""The ARM's schedule, the up-front costs and the JSON output, through the
built program: its summary, CSV and JSON (read with Python's json module
and with jq) against each other and against the exact model of
tests/arm_schedule_figures.py, which walks the balance month by month in
fractions. Run with the program's path, after the words of the emulator
that runs it in a build for another kind of machine; exits 0 when all
holds."""

import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from arm_schedule_figures import D, cents, walk  # noqa: E402
from figures_kept_words import grouped  # noqa: E402

PROGRAM = sys.argv[1:]  # the emulator's words, if any, and the program
FAILURES = []

FIVE_SIX = ["-a", "300000", "-f", ".065", "-r", ".055", "--initial-months",
            "60", "--adjust-every", "6", "--first-step", ".02", "-s", ".01",
            "-c", ".105", "-m", "360"]


def check(what, shown, expected):
    if shown != expected:
        FAILURES.append(f"{what}: {shown!r}, expected {expected!r}")


def run(args):
    return subprocess.run(PROGRAM + args, capture_output=True, text=True,
                          check=False)


def outputs(args):
    """The summary, the CSV's records and the JSON document of `args`."""
    with tempfile.TemporaryDirectory() as d:
        csv_path, json_path = d + "/t.csv", d + "/t.json"
        r = run(args + ["-S", "--csv=" + csv_path, "--json=" + json_path])
        check(f"{args}: status", (r.returncode, r.stderr), (0, ""))
        with open(csv_path, encoding="utf-8", newline="") as f:
            records = [line.split(",") for line in f.read().split("\r\n")[1:-1]]
        with open(json_path, encoding="utf-8") as f:
            doc = json.load(f)
        jq = subprocess.run(
            ["jq", "-r", ".summary.break_even_month, .months[59].arm_balance,"
             " (.months | length), .payments[-1].payment", json_path],
            capture_output=True, text=True, check=True).stdout.split("\n")
    return r.stdout, records, doc, jq


def exact(arm_costs, fix_costs):
    arm = walk(300000, D("0.055"), D("0.105"), 360, 60, 6, D("0.02"),
               D("0.01"), costs=arm_costs)
    fix = walk(300000, D("0.065"), D("0.065"), 360, 360, 12, D("0"), D("0"),
               costs=fix_costs)
    return arm, fix


def shown_cost(month):
    """A loan's cost to date as the outputs show it: its interest to date as
    shown plus its up-front costs as shown (whole dollars here)."""
    costs = month["cost"] - month["interest"]
    return f"{float(D(cents(month['interest'])) + costs):.2f}"


def agree(name, summary, records, doc, arm, fix):
    """Every month of the CSV and the JSON against the exact model and each
    other; the JSON's summary against the text's."""
    check(name + ": months", len(records), 360)
    fields = ["month", "year", "month_of_year", "arm_rate_percent",
              "arm_payment", "fixed_payment", "arm_interest_to_date",
              "fixed_interest_to_date", "arm_balance", "fixed_balance"]
    costs = arm[0]["cost"] != arm[0]["interest"] or \
        fix[0]["cost"] != fix[0]["interest"]
    if costs:
        fields += ["arm_cost_to_date", "fixed_cost_to_date"]
    fields += ["arm_interest", "arm_principal", "fixed_interest",
               "fixed_principal"]
    before = None
    for rec, m, a, f in zip(records, doc["months"], arm, fix):
        j = a["j"]
        # Each month's interest and principal: the differences of the
        # interest to date and of the balance as shown (the amount before
        # the first month).
        parts = []
        for k, now in enumerate((a, f)):
            interest = D(cents(before[k]["interest"])) if before else D(0)
            owed = D(cents(before[k]["balance"])) if before else D(300000)
            parts += [cents(D(cents(now["interest"])) - interest),
                      cents(owed - D(cents(now["balance"])))]
        before = (a, f)
        want = [str(j), str((j - 1) // 12 + 1), str((j - 1) % 12 + 1),
                f"{float(a['rate'] * 100):.4f}", cents(a["payment"]),
                cents(f["payment"]), cents(a["interest"]),
                cents(f["interest"]), cents(a["balance"]),
                cents(f["balance"])]
        if costs:
            want += [shown_cost(a), shown_cost(f)]
        want += parts
        check(f"{name}: CSV month {j}", rec, want)
        shown = [f"{m[k]:.4f}" if k == "arm_rate_percent" else
                 f"{m[k]:.2f}" if isinstance(m[k], float) else str(m[k])
                 for k in fields]
        check(f"{name}: JSON month {j}", shown, rec)
    rises = re.findall(r"ARM from month (\d+)[^\n]*? +(\S+) at (\S+) %",
                       summary)
    check(name + ": JSON payments",
          [(str(p["month"]), grouped(f"{p['payment']:.2f}"),
            f"{p['rate_percent']:.4f}") for p in doc["payments"]], rises)
    s = doc["summary"]
    m = re.search(r"Total interest +(\S+) +(\S+)", summary)
    check(name + ": JSON total interest",
          (grouped(f"{s['total_interest']['fixed']:.2f}"),
           grouped(f"{s['total_interest']['arm']:.2f}")), (m[1], m[2]))
    rows = re.findall(r"\n +(\d+)  \S+(?: \S+)*? +(\S+) +(\S+) +(\S+) +(\S+)  "
                      r"(ARM|fixed|neither)", summary)
    check(name + ": JSON horizon",
          [(str(h["month"]), grouped(f"{h['fixed_cost_to_date']:.2f}"),
            grouped(f"{h['fixed_balance']:.2f}"),
            grouped(f"{h['arm_cost_to_date']:.2f}"),
            grouped(f"{h['arm_balance']:.2f}"),
            {"arm": "ARM", "fixed": "fixed"}.get(h["cheaper"], h["cheaper"]))
           for h in s["horizon"]], rows)
    for (month, fc, _, ac, _, _) in rows:
        j = int(month)
        check(f"{name}: horizon month {j}", (fc, ac),
              (grouped(shown_cost(fix[j - 1])),
               grouped(shown_cost(arm[j - 1]))))


def five_six_with_costs():
    summary, records, doc, jq = outputs(FIVE_SIX + ["--fixed-costs", "3000",
                                                   "--arm-costs", "1500"])
    arm, fix = exact(1500, 3000)
    agree("5/6 with costs", summary, records, doc, arm, fix)
    for line in ["  ARM from month 1                1,703.37 at 5.5000 %",
                 "  ARM from month 61 (year 6)      2,049.83 at 7.5000 %",
                 "  ARM from month 67 (year 6)      2,231.24 at 8.5000 %",
                 "  ARM from month 73 (year 7)      2,416.54 at 9.5000 %",
                 "  ARM from month 79 (year 7)      2,605.20 at 10.5000 %",
                 "  Fixed loan                      1,896.20",
                 "  Total interest                382,633.47   577,054.49"]:
        check("5/6 summary line", line in summary.split("\n"), True)
    flat = " ".join(summary.split())
    for sentence in [
            "ARM: 5.5000 % for 60 months (5 years), then adjusted every 6 "
            "months: at most 2 points the first time and 1 point after that, "
            "never above 10.5000 %.",
            "can go as high as 2,605.20 at 10.5000 % from month 79 (year 7).",
            "Break-even: in month 88 (year 8, month 4) the ARM's cost to date "
            "(interest and up-front costs), 139,834.51, first exceeds the "
            "fixed loan's, 139,393.01."]:
        check("5/6 summary: " + sentence[:30], sentence in flat, True)
    check("5/6 CSV months 60, 87, 88",
          [records[j - 1][6:10] for j in (60, 87, 88)],
          [["79583.83", "94605.18", "277381.81", "280832.93"],
           ["135970.81", "134930.72"] + records[86][8:10],
           ["138334.51", "136393.01"] + records[87][8:10]])
    check("5/6 JSON break-even", doc["summary"]["break_even_month"], 88)
    check("5/6 jq", jq[:4], ["88", "277381.81", "360", "2605.2"])


def costs_that_turn_twice():
    """ARM costs above the fixed loan's: dearer at first, then cheaper as
    its lower rate tells, then dearer again once it has risen."""
    summary, records, doc, _ = outputs(FIVE_SIX + ["--arm-costs", "9000"])
    arm, fix = exact(9000, 0)
    agree("ARM costs 9000", summary, records, doc, arm, fix)
    flat = " ".join(summary.split())
    want = ("Break-even: the ARM costs more from month 1, when its cost to "
            "date, 10,375.00, exceeds the fixed loan's, 1,625.00. From month "
            "36 (year 3, month 12) it costs no more: 57,500.67 against "
            "57,515.07. From month 76 (year 7, month 4) it costs more again: "
            "119,289.20 against 118,693.99.")
    check("turning twice: the summary says so", want in flat, True)
    check("turning twice: JSON break-even", doc["summary"]["break_even_month"],
          1)


def equal_and_no_costs():
    for costs, month, a, f, words in (
            (["--fixed-costs", "1500", "--arm-costs", "1500"], 86,
             "135,105.02", "134,966.09", "cost to date (interest and up-front "
             "costs)"),
            ([], 86, "133,605.02", "133,466.09", "interest to date")):
        summary, _, doc, jq = outputs(FIVE_SIX + costs)
        flat = " ".join(summary.split())
        want = (f"Break-even: in month {month} (year 8, month 2) the ARM's "
                f"{words}, {a}, first exceeds the fixed loan's, {f}.")
        check(f"break-even with {costs}", want in flat, True)
        check(f"JSON break-even with {costs}", jq[0], str(month))


def regulators_sample():
    r = run(["-a", "10000", "-f", ".1241", "-r", ".1241", "-s", ".02", "-c",
             ".1741", "-m", "360"])
    lines = r.stdout.split("\n")
    for line in ["  ARM from month 1                  106.03 at 12.4100 %",
                 "  ARM from month 37 (year 4)        145.34 at 17.4100 %",
                 "  ARM's highest payment             145.34 from month 37"]:
        check("regulator's sample: " + line.strip(), line in lines, True)


def bad_values():
    base = ["-a", "1000", "-f", ".05", "-r", ".04", "-s", ".01", "-c", ".09",
            "-m", "360"]
    for extra, line in [
            (["--initial-months", "361"],
             "--initial-months '361' must be from 1 to the term, 360 months"),
            (["--adjust-every", "0"], "--adjust-every '0' is not a whole "
             "number of months from 1 to the term"),
            (["--fixed-costs", "-1"], "--fixed-costs '-1' must be at least 0"),
            (["--arm-costs", "1e999"], "--arm-costs '1e999' is not a finite "
             "number"),
            (["--horizon", "12,361"],
             "--horizon '361' must be from 1 to the term, 360 months"),
            (["--first-step", "2"], "--first-step '2' must be below 1: rates "
             "are fractions, write 0.02 for 2 %"),
            (["--adjust-every", "6", "--printout=/dev/null"],
             "--printout shows one ARM rate a year, but this ARM adjusts in "
             "months that do not begin a year; use --csv or --json instead"),
    ]:
        r = run(base + extra)
        check(f"{extra}: status and message",
              (r.returncode, r.stdout, r.stderr.split("\n")[0]),
              (2, "", "loancompare: " + line))
    # On year starts the printout is still the dialogue's job.
    r = run(base + ["--initial-months", "24", "--printout=/dev/null"])
    check("a two-year initial period prints", r.returncode, 0)


def defaults_change_nothing():
    base = ["-a", "90000", "-f", ".07", "-r", ".045", "-s", ".01", "-c",
            ".095", "-m", "360"]
    plain = run(base + ["--csv"]).stdout
    spelled = run(base + ["--csv", "--initial-months", "12", "--adjust-every",
                          "12", "--first-step", ".01", "--fixed-costs", "0",
                          "--arm-costs", "0"]).stdout
    check("the defaults given", spelled == plain, True)


five_six_with_costs()
costs_that_turn_twice()
equal_and_no_costs()
regulators_sample()
bad_values()
defaults_change_nothing()
for failure in FAILURES[:40]:
    print("FAILED " + failure)
print(f"{len(FAILURES)} failures")
sys.exit(1 if FAILURES else 0)
