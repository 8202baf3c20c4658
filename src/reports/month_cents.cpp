// A month's sums of money as shown, in whole cents.
#include "reports/month_cents.h"

#include <cmath>

shown_amount shown_amount_of(double x) {
  shown_amount a;
  a.in_cents = shown_cents(x, a.cents);
  a.minus_zero = a.in_cents && a.cents == 0 && std::signbit(x);
  return a;
}

void add_amount(report_text& out, const shown_amount& a, double x) {
  if (!a.in_cents) {
    add_fixed(out, x, 2);
  } else if (a.minus_zero) {
    add_text(out, "-0.00");
  } else {
    add_cents(out, a.cents);
  }
}

void add_grouped_amount(report_text& out, const shown_amount& a, double x) {
  if (!a.in_cents) {
    add_grouped_money(out, x);
  } else if (a.minus_zero) {
    add_text(out, "-0.00");
  } else {
    add_grouped_cents(out, a.cents);
  }
}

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
