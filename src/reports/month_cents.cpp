// A month's sums of money as shown, in whole cents.
#include "reports/month_cents.h"

#include <cstring>

// Takes one of three paths: a figure without cents is written from the double, so `x` must be the
// figure `a` was made from; a minus zero is written as text; the rest come from whole cents.
void add_grouped_amount(report_text& out, const shown_amount& a, double x) {
  if (!a.in_cents) {
    add_grouped_money(out, x);
  } else if (a.minus_zero) {
    // The cents are 0 here and an integer has no negative zero, so -0.004 would lose its sign if
    // written from them.
    add_text(out, "-0.00");
  } else {
    add_grouped_cents(out, a.cents);
  }
}

namespace {

// `x` as shown: `kept` when `x` is bit for bit `before`, the figure it was
// made from.
shown_amount amount_of(double x, double before, const shown_amount& kept) {
  // Bits are compared, not values: 0.0 == -0.0 is true, yet the two are shown differently.
  return std::memcmp(&x, &before, sizeof x) == 0 ? kept : shown_amount_of(x);
}

}  // namespace

month_cents month_cents_of(const month_figures& f) {
  month_cents c;
  c.arm_payment = shown_amount_of(f.month_arm);
  c.fixed_payment = shown_amount_of(f.month);
  c.arm_interest_to_date = shown_amount_of(f.total_I_arm);
  c.fixed_interest_to_date = shown_amount_of(f.total_I_fix);
  c.arm_balance = shown_amount_of(f.balance_arm);
  c.fixed_balance = shown_amount_of(f.balance_fix);
  return c;
}

// `before_c` must have been made from `before`, or an unchanged figure would keep cents that
// belong to another amount.
month_cents month_cents_of(const month_figures& f, const month_figures& before,
                           const month_cents& before_c) {
  month_cents c;
  c.arm_payment =
      amount_of(f.month_arm, before.month_arm, before_c.arm_payment);
  c.fixed_payment = amount_of(f.month, before.month, before_c.fixed_payment);
  c.arm_interest_to_date = amount_of(f.total_I_arm, before.total_I_arm,
                                     before_c.arm_interest_to_date);
  c.fixed_interest_to_date = amount_of(f.total_I_fix, before.total_I_fix,
                                       before_c.fixed_interest_to_date);
  c.arm_balance =
      amount_of(f.balance_arm, before.balance_arm, before_c.arm_balance);
  c.fixed_balance =
      amount_of(f.balance_fix, before.balance_fix, before_c.fixed_balance);
  return c;
}
