"""The check of the JSON document against the exact model.

Each document is held figure by figure against the same exact calculation
as its term set's other outputs, read with every number as it is written,
so that "4.5000" is held to four decimals and "90000.00" to the cent, and
its totals against the sums of the figures shown beside them. A month's
cost to date is its interest to date as shown and the loan's up-front
costs as shown; the break-even and each verdict follow from those.
"""

import json
from fractions import Fraction

from figures_kept_model import (PART_KEYS, break_even,
                                check_parts_reconcile, dearer, fixed,
                                horizon_months, is_special, percent,
                                shown_greater, to_double)
from figures_kept_words import shown_total


def shown_changes(months):
    """Month 1 and each rise that shows a new rate or payment."""
    first = months[0]
    risen = []
    for f in months:
        before = risen[-1] if risen else first
        if f.rose and f.j != before.j and (
                percent(f.rate) != percent(before.rate)
                or fixed(f.arm_payment, 2) != fixed(before.arm_payment, 2)):
            risen.append(f)
    return [first] + risen


def highest(months):
    """The first month of the highest ARM payment, as shown."""
    top = months[0]
    for f in months:
        if shown_greater(f.arm_payment, top.arm_payment):
            top = f
    return top


def verdict(f):
    """Which loan has cost less by month f, by how much, as shown."""
    if is_special(f.cost_fix) or is_special(f.cost_arm):
        return ("cannot tell", None)
    d = Fraction(fixed(f.cost_fix, 2)) - Fraction(fixed(f.cost_arm, 2))
    return ("neither", "0.00") if d == 0 else (
        ("arm", fixed(d, 2)) if d > 0 else ("fixed", fixed(-d, 2)))


# ----- The JSON document -----

def check_json(c, text, terms, months, s):
    """Every part of the document: the terms, the payments from each change,
    the summary's figures and statements, and every month's record."""
    loan, fix, arm, step, cap, n = terms
    costs = (s.fix_costs, s.arm_costs)
    try:
        doc = json.loads(text, parse_float=str, parse_int=str)
    except ValueError as e:
        c.fail(f"JSON: does not parse: {e}")
        return
    c.equal("JSON: its parts", list(doc), ["terms", "scenario", "payments",
                                           "summary", "months"])
    # Without --scenario the figures are the worst case's, and say so.
    c.equal("JSON: its scenario", doc.get("scenario"),
            "worst case: every adjustment as high as the caps allow")
    t = doc.get("terms", {})
    c.equal("JSON: the terms' names", list(t), [
        "amount", "fixed_rate_percent", "arm_rate_percent", "initial_months",
        "adjust_every", "first_step_percent", "step_percent", "cap_percent",
        "months", "fixed_costs", "arm_costs", "horizon"])
    c.figure("JSON: amount", t.get("amount"), loan)
    for key, rate in (("fixed_rate_percent", fix), ("arm_rate_percent", arm),
                      ("first_step_percent", s.first),
                      ("step_percent", step), ("cap_percent", cap)):
        c.figure("JSON: " + key, t.get(key), rate * 100, 4)
    c.equal("JSON: whole-month terms",
            [t.get(k) for k in ("initial_months", "adjust_every", "months")],
            [str(s.initial), str(s.interval), str(n)])
    c.figure("JSON: fixed_costs", t.get("fixed_costs"), costs[0])
    c.figure("JSON: arm_costs", t.get("arm_costs"), costs[1])
    c.equal("JSON: horizon", t.get("horizon"),
            [str(j) for j in horizon_months(n, s)])

    changes = shown_changes(months)
    payments = doc.get("payments", [])
    c.equal("JSON: payments", [p.get("month") for p in payments],
            [str(f.j) for f in changes])
    for p, f in zip(payments, changes):
        c.equal(f"JSON: payment from month {f.j}", list(p),
                ["month", "rate_percent", "payment"])
        c.figure(f"JSON: rate from month {f.j}", p.get("rate_percent"),
                 to_double(f.rate * 100), 4)
        c.figure(f"JSON: payment from month {f.j}", p.get("payment"),
                 f.arm_payment)

    sm = doc.get("summary", {})
    first, last = months[0], months[-1]
    top = highest(months)
    c.figure("JSON: highest payment", sm.get("highest_payment"),
             top.arm_payment)
    c.equal("JSON: month of the highest payment",
            sm.get("highest_payment_month"), str(top.j))
    c.figure("JSON: highest rate", sm.get("highest_rate_percent"),
             to_double(top.rate * 100), 4)
    c.figure("JSON: fixed payment", sm.get("fixed_payment"),
             first.fixed_payment)
    shown = {"fixed": (fixed(last.fix, 2), fixed(costs[0], 2)),
             "arm": (fixed(last.arm, 2), fixed(costs[1], 2))}
    for loan_name in ("fixed", "arm"):
        interest, costs = shown[loan_name]
        c.equal(f"JSON: {loan_name} total interest",
                sm.get("total_interest", {}).get(loan_name), interest)
        c.equal(f"JSON: {loan_name} costs",
                sm.get("costs", {}).get(loan_name), costs)
        # The totals are the sums of the figures shown beside them.
        cost = shown_total(interest, costs)
        c.equal(f"JSON: {loan_name} total cost",
                sm.get("total_cost", {}).get(loan_name), cost)
        c.equal(f"JSON: {loan_name} total paid",
                sm.get("total_paid", {}).get(loan_name),
                shown_total(fixed(loan, 2), cost))
    be = break_even(months)
    c.equal("JSON: break-even month", sm.get("break_even_month"),
            str(be.j) if be else None)
    c.equal("JSON: dearer every month", sm.get("arm_dearer_every_month"),
            all(dearer(f) for f in months))
    rows = sm.get("horizon", [])
    c.equal("JSON: horizon months", [h.get("month") for h in rows],
            [str(j) for j in horizon_months(n, s)])
    for h in rows:
        f = months[int(h["month"]) - 1]
        where = f"JSON: horizon month {f.j}"
        c.figure(where + " fixed cost", h.get("fixed_cost_to_date"),
                 f.cost_fix)
        c.figure(where + " fixed balance", h.get("fixed_balance"),
                 f.fix_balance)
        c.figure(where + " ARM cost", h.get("arm_cost_to_date"), f.cost_arm)
        c.figure(where + " ARM balance", h.get("arm_balance"), f.arm_balance)
        c.equal(where + " verdict", (h.get("cheaper"), h.get("by")),
                verdict(f))

    records = doc.get("months", [])
    c.equal("JSON: months", len(records), n)
    before = None
    for r, f in zip(records, months):
        where = f"JSON month {f.j}"
        shown = tuple(r.get(k) or "nan" for k in (
            "arm_interest_to_date", "fixed_interest_to_date", "arm_balance",
            "fixed_balance"))
        parts = [r.get(k) or "nan" for k in PART_KEYS]
        check_parts_reconcile(c, where, parts, shown, before, loan)
        before = shown
        c.equal(where, [r.get(k) for k in ("month", "year", "month_of_year")],
                [str(f.j), str(f.year), str(f.month_of_year)])
        figures = {"arm_rate_percent": (to_double(f.rate * 100), 4),
                   "arm_payment": (f.arm_payment, 2),
                   "fixed_payment": (f.fixed_payment, 2),
                   "arm_interest_to_date": (f.arm, 2),
                   "fixed_interest_to_date": (f.fix, 2),
                   "arm_balance": (f.arm_balance, 2),
                   "fixed_balance": (f.fix_balance, 2),
                   "arm_cost_to_date": (f.cost_arm, 2),
                   "fixed_cost_to_date": (f.cost_fix, 2)}
        for key, x in zip(PART_KEYS, f.parts):
            figures[key] = (x, 2)
        for key in r:
            if key in ("month", "year", "month_of_year"):
                continue
            if key not in figures:
                c.fail(f"{where}: {key}, a figure this check does not know")
                continue
            x, decimals = figures[key]
            if x is None:
                continue  # a part beyond a double's cents, reconciled above
            c.figure(f"{where} {key}", r[key], x, decimals)
