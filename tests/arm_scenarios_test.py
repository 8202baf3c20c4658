#!/usr/bin/env python3
"""The ARM's scenarios month by month, as the program walks them (the
arm_walk driver), against the exact model of tests/arm_schedule_figures.py:
rates that fall as well as rise, floors, the rounding of index + margin,
and index paths. Every month's change of rate, rate, payment, interest to
date and balance must agree to the shown digit. Run with the driver's
path, after the words of the emulator that runs it in a build for another
kind of machine; exits 0 when all holds."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from arm_schedule_figures import (D, cents, note_rates, percent,  # noqa: E402
                                  walk, walk_rates)

DRIVER = sys.argv[1:]

# name, terms, the scenario and its note, the path's text or None, and the
# rates the walk must show at the adjustments named (month: percent).
SEVEN_ONE = dict(loan="350000", start="0.0625", first="0.02", step="0.02",
                 cap="0.1125", term=360, initial=84, interval=12)
FIVE_ONE = dict(loan="200000", start="0.04", first="0.02", step="0.02",
                cap="0.09", term=360, initial=60, interval=12)
FALLING = dict(FIVE_ONE, start="0.06", cap="0.11")
CASES = [
    ("a 7/1 falling to its fully indexed rate", SEVEN_ONE,
     dict(scenario="unchanged", index="0.0125", margin="0.0275"), None,
     {85: "4.2500", 97: "4.0000", 109: "4.0000", 360: "4.0000"}),
    ("a 5/1 whose first cap binds, its second at the fully indexed rate",
     FIVE_ONE, dict(scenario="unchanged", index="0.045", margin="0.0225"),
     None, {60: "4.0000", 61: "6.0000", 73: "6.7500", 360: "6.7500"}),
    ("a 5/1 falling to its floor, the margin", FALLING,
     dict(scenario="best", margin="0.0275"), None,
     {61: "4.0000", 73: "2.7500", 360: "2.7500"}),
    ("a 5/1 falling to a floor of its own", FALLING,
     dict(scenario="best", floor="0.035", margin="0.0275"), None,
     {61: "4.0000", 73: "3.5000"}),
    ("a 5/1 with a floor of 0 falling to it", FALLING,
     dict(scenario="best", floor="0"), None,
     {61: "4.0000", 73: "2.0000", 85: "0.0000", 360: "0.0000"}),
    ("rounded to the nearest eighth", dict(FIVE_ONE, start="0.045"),
     dict(scenario="unchanged", index="0.0302", margin="0.0225"), None,
     {61: "5.2500", 73: "5.2500"}),
    ("rounded up to an eighth", dict(FIVE_ONE, start="0.045"),
     dict(scenario="unchanged", index="0.0302", margin="0.0225",
          rounding="up"), None, {61: "5.3750"}),
    ("rounded down to a quarter", dict(FIVE_ONE, start="0.045"),
     dict(scenario="unchanged", index="0.0302", margin="0.0225",
          rounding="down", **{"round-to": "0.0025"}), None, {61: "5.2500"}),
    ("not rounded", dict(FIVE_ONE, start="0.045"),
     dict(scenario="unchanged", index="0.0302", margin="0.0225",
          rounding="none"), None, {61: "5.2700"}),
    ("a path that rises, falls and rises", dict(FIVE_ONE, start="0.05"),
     dict(scenario="path", margin="0.025", index="0.03"),
     "# one-year index\r\nmonth,index\r\n60,4.5%\r\n72,0.02\r\n84,.01\r\n"
     "\r\n96,4%\r\n",
     {61: "7.0000", 73: "5.0000", 85: "3.5000", 97: "5.5000", 109: "6.5000"}),
    ("a path whose index jumps beyond the caps", dict(FIVE_ONE, start="0.05",
                                                      cap="0.1"),
     dict(scenario="path", margin="0.0275"),
     "0,.02\n61,.15\n100,0\n200,.03\n",
     {61: "7.0000", 73: "9.0000", 85: "10.0000", 97: "10.0000",
      109: "8.0000", 121: "6.0000", 133: "4.0000", 145: "2.7500",
      205: "4.7500", 217: "5.7500"}),
    ("six-monthly, first step larger, along a path",
     dict(loan="300000", start="0.055", first="0.02", step="0.01",
          cap="0.105", term=360, initial=60, interval=6),
     dict(scenario="path", margin="0.0225", index="0.0383"),
     "66,0.02\n70,5.1%\n71,0.001\n",
     {61: "6.1250", 67: "5.1250", 73: "4.1250", 79: "3.1250", 85: "2.3750"}),
    ("the index stays where its rate is the cap's",
     dict(FIVE_ONE, start="0.045", cap="0.095"),
     dict(scenario="unchanged", index="0.1", margin="0.0225"), None,
     {61: "6.5000", 73: "8.5000", 85: "9.5000"}),
    ("the worst case", dict(FIVE_ONE, start="0.045", cap="0.0925"),
     dict(scenario="worst", margin="0.0225", index="0.01"), None,
     {61: "6.5000", 73: "8.5000", 85: "9.2500"}),
    ("a teaser lifted to its floor beyond the step",
     dict(FIVE_ONE, start="0.02", first="0.005"),
     dict(scenario="best", margin="0.0275"), None,
     {61: "2.7500", 73: "2.7500"}),
    ("the worst case lifted by the floor", dict(FIVE_ONE, start="0.02",
                                                first="0.005", step="0.01",
                                                cap="0.06"),
     dict(scenario="worst", margin="0.03"), None,
     {61: "3.0000", 73: "4.0000", 85: "5.0000", 97: "6.0000", 109: "6.0000"}),
    ("a start above the cap never changes", dict(FIVE_ONE, cap="0.035"),
     dict(scenario="best", margin="0.01"), None, {61: "4.0000"}),
]


def model(terms, note, path_text):
    def rate(key, default="0"):
        return D(note.get(key, default))
    path = []
    if path_text:
        for line in path_text.replace("\r", "").split("\n"):
            if "," in line and line[0].isdigit():
                m, v = line.split(",")
                path.append((int(m), D(v[:-1]) / 100 if v.endswith("%")
                             else D(v)))
    floor = rate("floor", note.get("margin", "0"))
    rates = note_rates(D(terms["start"]), D(terms["cap"]), terms["term"],
                       terms["initial"], terms["interval"], D(terms["first"]),
                       D(terms["step"]), scenario=note["scenario"],
                       floor=floor, margin=rate("margin"),
                       index=rate("index"), path=path,
                       rounding=note.get("rounding", "nearest"),
                       round_to=rate("round-to", "0.00125"))
    return walk_rates(int(terms["loan"]), D(terms["start"]), terms["term"],
                      rates)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for name, terms, note, path_text, shown in CASES:
            args = [f"{k}={v}" for k, v in {**terms, **note}.items()]
            if path_text is not None:
                path = os.path.join(tmp, "path.csv")
                with open(path, "w", encoding="utf-8", newline="") as f:
                    f.write(path_text)
                args.append("path=" + path)
            r = subprocess.run(DRIVER + args, capture_output=True, text=True,
                               check=False)
            if r.returncode != 0:
                failures.append(f"{name}: {r.returncode} {r.stderr}")
                continue
            lines = r.stdout.splitlines()
            months = model(terms, note, path_text)
            if len(lines) != len(months):
                failures.append(f"{name}: {len(lines)} months")
            for line, m in zip(lines, months):
                want = f'{m["j"]} {int(m["rose"])} {percent(m["rate"])} ' \
                       f'{cents(m["payment"])} {cents(m["interest"])} ' \
                       f'{cents(m["balance"])}'
                if line != want:
                    failures.append(f"{name}: {line!r}, the model's {want!r}")
                    break
            for j, rate in shown.items():
                if lines[j - 1].split()[2] != rate:
                    failures.append(f"{name}: month {j} at "
                                    f"{lines[j - 1].split()[2]} %, not {rate}")
            floor = D(note.get("floor", note.get("margin", "0")))
            if note["scenario"] == "worst" and floor <= D(terms["start"]):
                # The model's rule walks the worst case as its own rises
                # do, where no floor lifts it.
                old = walk(int(terms["loan"]), D(terms["start"]),
                           D(terms["cap"]), terms["term"], terms["initial"],
                           terms["interval"], D(terms["first"]),
                           D(terms["step"]))
                if old != months:
                    failures.append(f"{name}: the two models part")
    for f in failures:
        print(f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
