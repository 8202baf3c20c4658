// month_split: a month's interest and principal of both loans, in whole
// cents, so that they reconcile with the figures shown beside them.
#ifndef LOANCOMPARE_REPORTS_MONTH_SPLIT_H_
#define LOANCOMPARE_REPORTS_MONTH_SPLIT_H_

#include <cstdint>
#include <string>

#include "comparison/monthly_run.h"
#include "reports/figure_text.h"
#include "reports/month_cents.h"

// A sum of money as shown: whole cents where a 64-bit count of them holds
// it (`in_cents`), else its text with two decimals ("inf", "-nan" or the
// exact difference of two shown figures too large for cents).
struct shown_part {
  bool in_cents = true;
  std::int64_t cents = 0;
  std::string text;  // when not in_cents
};

// The part `cents` of a cents ledger.
inline shown_part part_in_cents(std::int64_t cents) {
  return {true, cents, {}};
}

// True when the part is a finite figure.
bool part_finite(const shown_part& p);

// add_part() of a part not in cents.
void add_part_text(report_text& out, const shown_part& p);

// Appends the part with two decimals. Inline, as every month's parts are
// written here.
inline void add_part(report_text& out, const shown_part& p) {
  if (p.in_cents) {
    add_cents(out, p.cents);
  } else {
    add_part_text(out, p);
  }
}

// A month's interest and principal (what the payment took off what is
// owed) under each loan.
struct month_split {
  shown_part arm_interest, arm_principal;
  shown_part fixed_interest, fixed_principal;
};

// The split of month `f` in the exact ledger, from the figures as shown
// (`c`, its month_cents): its interest is the shown interest to date less
// that of the month before, its principal the shown balance of the month
// before less its own, in cents where both are in cents and so is their
// difference. `before` is the month before and `before_c` its cents; for
// month 1, both null, when the interest before is 0 and the balance before
// is `amount`, the amount borrowed.
// Made in `s`, a month_split as it is made, whose parts are in cents.
void split_of(const month_figures& f, const month_cents& c,
              const month_figures* before, const month_cents* before_c,
              double amount, month_split& s);

#endif  // LOANCOMPARE_REPORTS_MONTH_SPLIT_H_
