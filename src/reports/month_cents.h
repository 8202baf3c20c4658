// month_cents: a month's sums of money as the outputs show them, in whole
// cents, worked out once where the record notes the month: the month's
// interest and principal are their differences, and every output that
// writes the month's columns writes these cents rather than converting
// each double again.
#ifndef LOANCOMPARE_REPORTS_MONTH_CENTS_H_
#define LOANCOMPARE_REPORTS_MONTH_CENTS_H_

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
shown_amount shown_amount_of(double x);

// The amount of `cents`, exactly (0 is "0.00").
inline shown_amount amount_in_cents(std::int64_t cents) {
  return {cents, true, false};
}

// Appends the amount shown of `x` as add_fixed(out, x, 2) writes it.
void add_amount(report_text& out, const shown_amount& a, double x);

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

#endif  // LOANCOMPARE_REPORTS_MONTH_CENTS_H_
