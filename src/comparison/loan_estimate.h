// loan_estimate: the figures a borrower's Loan Estimate shows beside the
// APR, worked out over cents ledgers.
#ifndef LOANCOMPARE_COMPARISON_LOAN_ESTIMATE_H_
#define LOANCOMPARE_COMPARISON_LOAN_ESTIMATE_H_

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "comparison/cents_ledger.h"

// The total interest percentage: the interest of the whole term as a
// percentage of the amount lent, in thousandths of a percent rounded half
// up (exact: 4138 is 4.138 %). Nullopt for an amount of 0.
std::optional<std::int64_t> total_interest_percentage(
    const cents_ledger& ledger);

// What will have been paid in the first five years, in cents.
struct five_year_totals {
  int months = 0;           // the months counted: 60, or the whole term
  bool whole_term = false;  // true where the term is shorter than 60 months
  std::int64_t paid = 0;    // the payments of those months + the costs
  std::int64_t principal_paid = 0;  // the amount less what is owed after them
};

// The first 60 months of `ledger` (all of a shorter term) and `costs`
// cents paid up front.
five_year_totals in_five_years(const cents_ledger& ledger, std::int64_t costs);

// The lowest and the highest of some payments, in cents.
struct payment_range {
  std::int64_t lowest = 0;
  std::int64_t highest = 0;

  friend bool operator==(payment_range, payment_range) = default;
};

// A period of the table of projected payments, in whole years of the term
// (the last year may be short), and the payments within it.
struct projected_period {
  int first_year = 0;  // 1 is the first
  int last_year = 0;
  int from_month = 0;  // the first month of first_year
  int to_month = 0;    // the last month of last_year (the term at most)
  payment_range fixed;
  std::optional<payment_range> arm_min;  // where the minimum is known
  payment_range arm_max;
};

// The periods of the table of projected payments from the regular payment
// of each month (as scheduled_payments() gives them; the trued-up last
// payment is no change of payment): of the fixed loan, of the ARM at its
// lowest (`arm_min`, where known) and at its highest. A year's payments are
// the ranges of each of the three within it; a period begins at year 1 and
// at each year whose payments are not those of the year before, and runs
// to the next; at most four, the fourth running to the end of the term
// with the lowest and highest payment of all its years. A 5/1 ARM whose
// rate may change by 2, then 2, within 5 of the start: years 1-5, 6, 7 and
// 8-30. Empty where the three are not all of one length of at least 1
// month.
std::vector<projected_period> projected_payments(
    std::span<const std::int64_t> fixed,
    std::optional<std::span<const std::int64_t>> arm_min,
    std::span<const std::int64_t> arm_max);

#endif  // LOANCOMPARE_COMPARISON_LOAN_ESTIMATE_H_
