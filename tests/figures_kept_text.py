"""The checks of the text outputs against the exact model: the CSV table
(with each loan's cost to date where there are up-front costs), the
summary and the printout, each figure to its decimals and each statement
from the figures shown beside it, in whole cents."""

import math
import re
from fractions import Fraction

from figures_kept_model import (PART_KEYS, break_even,
                                check_parts_reconcile, dearer, difference,
                                fixed,
                                greater, is_special, percent, shown_greater,
                                term_words, to_double)
from figures_kept_words import (check_horizon, grouped, month_in_term, people,
                                schedule_words, shown_total)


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


def check_summary(c, text, terms, months, sched):
    loan, fix, arm, step, cap, n = terms
    costs, custom = sched.costs, sched.custom
    first, last = months[0], months[-1]
    # The Loan Estimate's section, after the horizon table, is the cents
    # ledger's (checked by loan_estimate_json_test.py against its model).
    estimate = text.find("\nLoan Estimate (each loan kept in whole cents")
    if estimate < 0:
        c.fail("summary: no Loan Estimate section")
    else:
        text = text[:estimate]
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
        check_horizon(c, rows[heading + 1:-1], months, sched)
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
        c.money("summary: amount", m[1], loan)
    rates = [("Fixed rate", fix, " %"), ("ARM's starting rate", arm, " %")]
    if custom:
        rates += [("ARM's largest first change", sched.first,
                   " percentage points"),
                  ("ARM's largest later change", step, " percentage points")]
        for label, months_of in (("ARM's initial period", sched.initial),
                                 ("ARM adjusted every", sched.interval)):
            m = one("  " + re.escape(label) + r" +(\d+) months?", label)
            if m:
                c.equal("summary: " + label, int(m[1]), months_of)
    else:
        rates += [("ARM's largest yearly change", step, " percentage points")]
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
                c.money("summary: " + label, m[1], value)
    if custom:
        c.equal("summary: the schedule in words",
                paragraph("  ARM: ", "the schedule"),
                "ARM: " + schedule_words(terms, sched) + ".")
    m = one(r"  Term +(\S.*)", "the term")
    if m:
        c.equal("summary: term", m[1], term_words(n))
    m = one(r"  Fixed loan +(\S+)", "the fixed payment")
    if m:
        c.money("summary: fixed payment", m[1], first.fixed_payment)
    m = one(r"  ARM from month 1 +(\S+) at (\S+) %", "the first payment")
    if m:
        c.money("summary: first ARM payment", m[1], first.arm_payment)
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
        c.money(f"summary: payment from month {f.j}", r[3], f.arm_payment)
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
                f"{people(top.arm_payment)} at {percent(top.rate)} % from "
                f"month {top.j} (year {top.year}).")
    else:
        m = one(r"  ARM's highest payment +(\S+) from month (\d+)",
                "the highest payment")
        if m:
            c.money("summary: highest payment", m[1], top.arm_payment)
            c.equal("summary: month of the highest payment", int(m[2]),
                    top.j)
    m = one(r"Over the whole term +Fixed +ARM", "the totals' heading")
    m = one(r"  Total interest +(\S+) +(\S+)", "the total interest")
    if m:
        c.money("summary: fixed loan's interest", m[1], last.fix)
        c.money("summary: ARM's interest", m[2], last.arm)
    if costs:
        m = one(r"  Up-front costs +(\S+) +(\S+)", "the costs")
        if m:
            c.money("summary: fixed loan's costs", m[1], sched.fix_costs)
            c.money("summary: ARM's costs", m[2], sched.arm_costs)
        m = one(r"  Interest and costs +(\S+) +(\S+)", "interest and costs")
        if m:
            c.money("summary: fixed loan's cost", m[1], last.cost_fix)
            c.money("summary: ARM's cost", m[2], last.cost_arm)
    m = one(r"  Total paid +(\S+) +(\S+)", "the total paid")
    if m:
        # Totals are the sums of the figures shown beside them.
        c.equal("summary: fixed loan's total", m[1],
                grouped(shown_total(fixed(loan, 2), fixed(last.cost_fix, 2))))
        c.equal("summary: ARM's total", m[2],
                grouped(shown_total(fixed(loan, 2), fixed(last.cost_arm, 2))))
    for heading in ("A fixed-rate loan and an adjustable-rate loan (ARM) "
                    "compared", "Terms", "Monthly payments",
                    "ARM: worst case: every adjustment as high as the caps "
                    "allow."):
        one(re.escape(heading), heading)

    # The closing paragraph: the break-even and the difference, each from
    # the costs to date as shown.
    blank = len(lines) - 1 - lines[::-1].index("")
    blanks = sum(1 for line in lines[:blank + 1] if line == "")
    # After the title, the terms, the scenario, the payments and the totals.
    c.equal("summary: blank lines", blanks, 5)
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
                f"{what}, {people(be.cost_arm)}, exceeds the fixed loan's, "
                f"{people(be.cost_fix)}, and it stays above the fixed "
                "loan's in every month: the ARM is never the cheaper loan.")
    elif be.j == 1:
        again = next(f for f in months if not dearer(f))
        more = next((f for f in months[again.j:] if dearer(f)), None)
        want = (f"Break-even: the ARM costs more from month 1, when its "
                f"{what}, {people(be.cost_arm)}, exceeds the fixed loan's, "
                f"{people(be.cost_fix)}. From {month_in_term(again)} it "
                f"costs no more: {people(again.cost_arm)} against "
                f"{people(again.cost_fix)}.")
        want += (f" From {month_in_term(more)} it costs more again: "
                 f"{people(more.cost_arm)} against "
                 f"{people(more.cost_fix)}." if more else
                 " It stays at or below the fixed loan's for the rest of the "
                 "term.")
        c.equal("summary: break-even", closing[:closing.find(" Over")], want)
    else:
        c.equal("summary: break-even", closing[:closing.find(" Over")],
                f"Break-even: in {month_in_term(be)} the ARM's " +
                ("cost to date (interest and up-front costs)" if costs
                 else "interest to date") +
                f", {people(be.cost_arm)}, first exceeds the fixed loan's, "
                f"{people(be.cost_fix)}.")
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
                f"{people(last.cost_arm)}" +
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
            c.money("summary: difference", m[1],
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
