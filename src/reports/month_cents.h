// month_cents: a month's sums of money as the outputs show them, in whole
// cents, worked out once where the record notes the month: the month's
// interest and principal are their differences, and every output that
// writes the month's columns writes these cents rather than converting
// each double again.
#ifndef LOANCOMPARE_REPORTS_MONTH_CENTS_H_
#define LOANCOMPARE_REPORTS_MONTH_CENTS_H_

#include <cmath>
#include <cstdint>

#include "comparison/monthly_run.h"
#include "reports/figure_text.h"

// A sum of money as shown with two decimals: its cents (shown_cents()),
// where a 64-bit count of them holds it (`in_cents`), and whether it shows
// as "-0.00" (a figure below zero by less than half a cent, whose cents
// are 0). A figure not in cents (not finite, or beyond 9.2e16) is written
// from its double.
struct shown_amount {
  std::int64_t cents = 0;
  bool in_cents = false;
  bool minus_zero = false;
};

// `x` as shown.
inline shown_amount shown_amount_of(double x) {
  shown_amount a;
  a.in_cents = shown_cents(x, a.cents);
  a.minus_zero = a.in_cents && a.cents == 0 && std::signbit(x);
  return a;
}

// The amount of `cents`, exactly (0 is "0.00").
inline shown_amount amount_in_cents(std::int64_t cents) {
  return {cents, true, false};
}

// Appends the amount shown of `x` as add_fixed(out, x, 2) writes it.
// Inline, as every month's money is written here.
inline void add_amount(report_text& out, const shown_amount& a, double x) {
  if (!a.in_cents) {
    add_fixed(out, x, 2);
  } else if (a.minus_zero) {
    add_text(out, "-0.00");
  } else {
    add_cents(out, a.cents);
  }
}

// Appends the amount shown of `x` as add_grouped_money(out, x) writes it.
void add_grouped_amount(report_text& out, const shown_amount& a, double x);

// Month `f`'s sums of money as shown: both payments, both interests to
// date and both balances owed.
struct month_cents {
  shown_amount arm_payment, fixed_payment;
  shown_amount arm_interest_to_date, fixed_interest_to_date;
  shown_amount arm_balance, fixed_balance;
};
month_cents month_cents_of(const month_figures& f);

// The same, where `before_c` is month_cents_of() the month before,
// `before`: a figure bit for bit the month before's (the payments between
// changes of rate) keeps its cents, which are not worked out again.
month_cents month_cents_of(const month_figures& f, const month_figures& before,
                           const month_cents& before_c);

#endif  // LOANCOMPARE_REPORTS_MONTH_CENTS_H_
