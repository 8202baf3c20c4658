"""The exact model that the command line's kept outputs are held to
(figures_kept_outputs_test.py): every month of both loans worked out from
the terms in rational arithmetic with Python's integers and fractions, no
floating point but where the program stores a double (a payment, a rate, a
figure of the table), where the exact value is rounded to the nearest
double, as the program does.

The figures are defined thus. A yearly rate R gives the monthly rate
r = R / 12 and the base b = 1 + r rounded to a double. The present value of
m monthly payments of 1 is A(m) = (1 - 1 / P) / r, P being b^m rounded to
a double (the power of a double), or A(m) = m where b is 1. A
payment is a principal divided by A over the months to pay. The interest
paid in the first i of m level payments M is M times i - A(m) + A(m - i),
the payments less the principal they repaid. By default the ARM's rate
rises in the first month of every later year: the room from the starting
rate to the cap, in percentage points, is used up in whole steps, a step
being taken while it is at most what is left (within 4e-14), and what then
remains above 1e-13 is one last, partial step, in the year after the whole
ones.
At a rise the principal still owed (the payment times A over the months
left, at the old rate) is spread over the months left at the new rate;
the ARM's interest to date is what it paid before the rise and the
interest since then.

The ARM may keep its starting rate for an initial period and adjust at
another interval, its first rise limited by a first step, as the options
beyond the six give them. A loan's cost to date is its interest to date as
shown plus its up-front costs as shown, to the cent; the break-even, which
loan has cost less and by how much, and the totals are held to those shown
figures, as the program states them.

The exact figures differ from the program's 64-bit intermediates by far
less than a cent; only a figure within that distance of a half cent could
round the other way, and none of the kept figures is. Figures beyond
2^53 / 100 carry no cents in a double, so there the printed digits are
those of a double and are held to within two units of its last place.
"""

import math
from fractions import Fraction


INF = math.inf


def read_double(text):
    """The double that `text` reads as, exactly."""
    return Fraction(float(text))


def ratio_to_double(num, den):
    """num / den (integers, den > 0) rounded to the nearest double, exactly;
    an infinity when it is too large."""
    try:
        return Fraction(num / den)  # int / int rounds correctly
    except OverflowError:
        return INF if num > 0 else -INF


def to_double(x):
    if isinstance(x, float):
        return x
    return ratio_to_double(x.numerator, x.denominator)


def as_float(x):
    """x as a float for arithmetic with an infinity or a NaN: its sign and
    size, an infinity when it is too large."""
    if isinstance(x, float):
        return x
    try:
        f = float(x)
    except OverflowError:
        return math.copysign(INF, x)
    if f == 0 and x != 0:
        return math.copysign(5e-324, x)
    return f


def is_special(x):
    return isinstance(x, float)


def fixed(x, decimals):
    """x with `decimals` decimals, rounded to nearest, ties to even, as C's
    printf writes a double; every NaN as "-nan", as the program writes it."""
    if is_special(x):
        if math.isnan(x):
            return "-nan"
        return "inf" if x > 0 else "-inf"
    scaled = x * 10 ** decimals
    q, rest = divmod(abs(scaled.numerator), scaled.denominator)
    if 2 * rest > scaled.denominator or (
            2 * rest == scaled.denominator and q % 2 == 1):
        q += 1
    digits = str(q).rjust(decimals + 1, "0")
    whole = digits[:len(digits) - decimals] if decimals else digits
    text = whole + ("." + digits[len(digits) - decimals:] if decimals else "")
    return ("-" if x < 0 else "") + text


def digits_agree(shown, x, decimals):
    """Whether `shown` is x to `decimals` decimals; beyond a double's cents,
    whether it is within two units of x's last place."""
    if is_special(x) or abs(x) < Fraction(2 ** 53, 100):
        return shown == fixed(x, decimals)
    try:
        value = Fraction(shown)
    except ValueError:
        return False
    ulp = Fraction(2) ** (math.frexp(float(x))[1] - 53)
    return abs(value - x) <= 2 * ulp


class Annuity:
    """Level payments at the yearly rate R: its base b, the powers of b (each
    rounded to the nearest double, as a power of a double is) and the
    present value of m payments of 1."""

    def __init__(self, rate):
        self.rate = rate
        self.r = rate / 12
        self.base = to_double(1 + self.r)
        self.flat = self.base == 1
        self.powers = [Fraction(1)]
        self.exact = Fraction(1)  # b^k for the last k in `powers`

    def power(self, k):
        while len(self.powers) <= k:
            self.exact *= self.base
            self.powers.append(to_double(self.exact))
        return self.powers[k]

    def factor(self, m):
        """A(m): (1 - 1/b^m) / r, or m where b is 1."""
        if self.flat:
            return Fraction(m)
        p = self.power(m)
        if is_special(p):
            return 1 / self.r  # 1 / P is 0
        return (1 - 1 / p) / self.r


class Plan:
    """One level payment over m months from a month on, with `before` paid
    in interest before it: the interest to date after i of them."""

    def __init__(self, annuity, months, payment, before):
        self.an = annuity
        self.m = months
        self.payment = payment
        self.before = before

    def interest(self, i):
        an = self.an
        # i payments less the principal they repaid: i - A(m) + A(m - i).
        paid = i - an.factor(self.m) + an.factor(self.m - i)
        if any(is_special(x) for x in (paid, self.payment, self.before)):
            return as_float(paid) * as_float(self.payment) + as_float(
                self.before)
        return to_double(paid * self.payment + self.before)


def payment_for(principal, annuity, months):
    if is_special(principal):
        return principal
    return to_double(principal / annuity.factor(months))


def balance_for(payment, annuity, months):
    if is_special(payment):
        return payment
    return to_double(payment * annuity.factor(months))


class Month:
    pass


class Schedule:
    """The terms beyond the six: the ARM's schedule (initial period,
    interval, first step; `custom` when other than once a year by the same
    step), both loans' up-front costs (`costs` when either has some) and
    the months asked for beyond the horizon's own (`extra`)."""


def terms_of(v):
    """The six terms and the Schedule of a term set whose options, by name,
    are `v`, each number the double it reads as."""
    terms = (read_double(v["-a"]), read_double(v["-f"]), read_double(v["-r"]),
             read_double(v["-s"]), read_double(v["-c"]), int(v["-m"]))
    sched = Schedule()
    sched.initial = int(v.get("--initial-months", 12))
    sched.interval = int(v.get("--adjust-every", 12))
    sched.first = (read_double(v["--first-step"]) if "--first-step" in v
                   else terms[3])
    sched.fix_costs = read_double(v.get("--fixed-costs", "0"))
    sched.arm_costs = read_double(v.get("--arm-costs", "0"))
    sched.custom = (sched.initial != 12 or sched.interval != 12
                    or sched.first != terms[3])
    sched.costs = sched.fix_costs != 0 or sched.arm_costs != 0
    sched.extra = sorted({int(h) for h in v["--horizon"].split(",")}
                         if "--horizon" in v else set())
    return terms, sched


def horizon_months(n, sched):
    """The months of the horizon's table: 1, 2, 3, 5, 7, 10, 15, 20, 25 and
    30 years within the term, the last month and the months asked for."""
    return sorted({12 * y for y in (1, 2, 3, 5, 7, 10, 15, 20, 25, 30)
                   if 12 * y <= n} | {n} | set(sched.extra))


def walk(loan, fix, arm, step, cap, n, initial=12, interval=12, first=None,
         fix_costs=Fraction(0), arm_costs=Fraction(0)):
    """Every month's figures, and the payments. The ARM keeps its starting
    rate for `initial` months and may adjust in month initial + 1 and then
    every `interval` months, by at most `first` the first time (`step`
    when not given) and `step` after that."""
    first = step if first is None else first
    fixed_an = Annuity(fix)
    fixed_payment = payment_for(loan, fixed_an, n)
    fixed_plan = Plan(fixed_an, n, fixed_payment, Fraction(0))

    def adjustment_in(j):
        """The number of the adjustment in month j, from 1; 0 for none."""
        if j <= initial or j > n or (j - initial - 1) % interval:
            return 0
        return (j - initial - 1) // interval + 1

    def largest(k):
        return first if k == 1 else step

    # The rises: whole steps while the room under the cap takes them, then
    # what is left. Rises beyond the term are never seen, so the count
    # stops at the adjustments within it.
    reachable = (n - initial - 1) // interval + 1 if n > initial else 0
    first_rising = 1 if first > 0 else 2
    room = to_double(cap * 100 - arm * 100)
    whole = 0
    while True:
        k = first_rising + whole
        if not largest(k) > 0:
            if room > 0:
                room = Fraction(0)
            break
        if k > reachable or not (largest(k) * 100 <= room
                                 + Fraction("4e-14")):
            break
        whole += 1
        room = to_double(room - largest(k) * 100)
    partial = room - Fraction("1e-13") > 0

    rate = arm
    arm_an = Annuity(rate)
    payment = payment_for(loan, arm_an, n)
    plan = Plan(arm_an, n, payment, Fraction(0))
    i = 0
    months = []
    for j in range(1, n + 1):
        f = Month()
        f.j = j
        f.year = (j - 1) // 12 + 1
        f.month_of_year = (j - 1) % 12 + 1
        f.fix = fixed_plan.interest(j)
        f.fix_balance = (balance_for(fixed_payment, fixed_an, n - j)
                         if j < n else Fraction(0))
        f.rose = False
        planned = adjustment_in(j) - first_rising
        if adjustment_in(j) and planned >= 0 and (
                planned < whole or (planned == whole and partial)):
            left = n - j + 1  # months left, this one included
            owed = balance_for(payment, arm_an, left)
            if planned < whole:
                rate = to_double(rate + largest(adjustment_in(j)))
            else:
                rate = to_double(room / 100 + rate)
            arm_an = Annuity(rate)
            payment = payment_for(owed, arm_an, left)
            plan = Plan(arm_an, left, payment, months[-1].arm)
            i = 0
            f.rose = True
        i += 1
        f.arm = plan.interest(i)
        f.arm_balance = (balance_for(payment, arm_an, plan.m - i)
                         if j < n else Fraction(0))
        f.rate = rate
        f.arm_payment = payment
        f.fixed_payment = fixed_payment
        # Each loan's cost to date as the outputs show it: the interest to
        # date as shown plus the costs as shown; and as the chart draws it,
        # the exact sum rounded to a double.
        f.cost_arm = shown_cost(f.arm, arm_costs)
        f.cost_fix = shown_cost(f.fix, fix_costs)
        f.drawn_arm = drawn_cost(f.arm, arm_costs)
        f.drawn_fix = drawn_cost(f.fix, fix_costs)
        months.append(f)
    shown_parts(months, loan)
    return months


def shown_minus(a, b):
    """The shown a less the shown b, exactly; where either is not finite,
    their double difference; None where either is beyond a double's cents,
    as the model's shown figure may differ from the program's there (the
    parts are then held to the figures written beside them alone)."""
    if is_special(a) or is_special(b):
        return as_float(a) - as_float(b)
    if max(abs(a), abs(b)) >= Fraction(2 ** 53, 100):
        return None  # shown within a few units of its last place only
    return Fraction(fixed(a, 2)) - Fraction(fixed(b, 2))


def shown_parts(months, loan):
    """Each month's interest and principal of both loans, as the outputs
    show them in the exact ledger: the shown interest to date less the
    month before's, the shown balance before (the amount, before month 1)
    less the month's."""
    before = None
    for f in months:
        f.parts = (
            shown_minus(f.arm, before.arm if before else Fraction(0)),
            shown_minus(before.arm_balance if before else loan,
                        f.arm_balance),
            shown_minus(f.fix, before.fix if before else Fraction(0)),
            shown_minus(before.fix_balance if before else loan,
                        f.fix_balance))
        before = f


PART_KEYS = ("arm_interest", "arm_principal", "fixed_interest",
             "fixed_principal")


def check_parts_reconcile(c, where, parts, shown, before, loan):
    """The month's parts as written (`parts`, four texts) against the
    figures written beside them (`shown`: the interest to date of each
    loan, then the balances, this month's; `before`, the month before's, or
    None): each is the exact difference of those, where they are finite."""
    pairs = ((shown[0], before[0] if before else "0.00"),
             (before[2] if before else fixed(loan, 2), shown[2]),
             (shown[1], before[1] if before else "0.00"),
             (before[3] if before else fixed(loan, 2), shown[3]))
    for key, part, (a, b) in zip(PART_KEYS, parts, pairs):
        if "n" in a or "n" in b:
            continue
        c.equal(f"{where} {key} reconciles", part,
                fixed(Fraction(a) - Fraction(b), 2))


def shown_cost(interest, costs):
    """The shown interest plus the shown costs, exactly; where the interest
    is not finite, its double sum."""
    if is_special(interest):
        return as_float(interest) + as_float(costs)
    if costs == 0:
        return interest
    return Fraction(fixed(interest, 2)) + Fraction(fixed(costs, 2))


def drawn_cost(interest, costs):
    if is_special(interest):
        return as_float(interest) + as_float(costs)
    return to_double(interest + costs)


def greater(x, y):
    if is_special(x) or is_special(y):
        return as_float(x) > as_float(y)
    return x > y


def shown_greater(x, y):
    """Whether x, as written to the cent, is above y as written."""
    if is_special(x) or is_special(y):
        return greater(x, y)
    return Fraction(fixed(x, 2)) > Fraction(fixed(y, 2))


def dearer(f):
    """Whether the ARM's cost to date shows above the fixed loan's."""
    return shown_greater(f.cost_arm, f.cost_fix)


def break_even(months):
    """The first month whose ARM cost to date, as shown, is above the fixed
    loan's as shown."""
    for f in months:
        if dearer(f):
            return f
    return None


def percent(rate):
    """A rate as the reports write it: the double rate x 100, 4 decimals."""
    return fixed(to_double(rate * 100), 4)


def term_words(n):
    def count(k, one, many):
        return f"{k} {one if k == 1 else many}"
    text = count(n, "month", "months")
    if n >= 12:
        text += " (" + count(n // 12, "year", "years")
        if n % 12:
            text += " " + count(n % 12, "month", "months")
        text += ")"
    return text


def difference(x, y):
    if is_special(x) or is_special(y):
        d = as_float(x) - as_float(y)
        return math.nan if math.isnan(d) else d
    return to_double(x - y)


def total(loan, interest):
    if is_special(interest):
        return interest
    return to_double(loan + interest)
