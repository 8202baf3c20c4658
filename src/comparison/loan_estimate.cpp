// The Loan Estimate's figures: TIP, the first five years, the periods of
// projected payments.
#include "comparison/loan_estimate.h"

#include <algorithm>

#include "comparison/wide_integer.h"

namespace {

// The largest number of periods in a table of projected payments.
constexpr size_t kMostPeriods = 4;

// The payments of one year, or of a run of years.
struct year_payments {
  payment_range fixed;
  payment_range arm_min;
  payment_range arm_max;

  // Compares all three ranges, so a change in any one of them starts a new period.
  friend bool operator==(const year_payments&, const year_payments&) = default;
};

// `payments` must not be empty, since both iterators are dereferenced; projected_payments() passes
// at least one month for each year.
payment_range range_of(std::span<const std::int64_t> payments) {
  auto [lowest, highest] =
      std::minmax_element(payments.begin(), payments.end());
  return {*lowest, *highest};
}

payment_range joined(payment_range a, payment_range b) {
  return {std::min(a.lowest, b.lowest), std::max(a.highest, b.highest)};
}

year_payments joined(const year_payments& a, const year_payments& b) {
  return {joined(a.fixed, b.fixed), joined(a.arm_min, b.arm_min),
          joined(a.arm_max, b.arm_max)};
}

struct period {
  int first_year;
  int last_year;
  year_payments payments;
};

}  // namespace

std::optional<std::int64_t> total_interest_percentage(
    const cents_ledger& ledger) {
  if (ledger.amount <= 0 || ledger.months.empty()) {
    return std::nullopt;
  }
  // The interest is at most the amount × 32767 / 12, so the quotient is far
  // below 2^63.
  std::uint64_t thousandths = 0;
  // Interest × 100'000 / amount: 100 for percent, 1000 for thousandths. Interest of 1'200'000
  // cents on 10'000'000 gives 12'000, that is 12.000 %.
  rounded_quotient(
      static_cast<std::uint64_t>(ledger.months.back().interest_to_date),
      100'000, static_cast<std::uint64_t>(ledger.amount), thousandths);
  return static_cast<std::int64_t>(thousandths);
}

five_year_totals in_five_years(const cents_ledger& ledger, std::int64_t costs) {
  five_year_totals totals;
  totals.months = std::min<int>(60, static_cast<int>(ledger.months.size()));
  // A term of exactly 60 months is not flagged, though all of it is counted.
  totals.whole_term = ledger.months.size() < 60;
  totals.paid = costs;
  for (int k = 0; k < totals.months; ++k) {
    totals.paid += ledger.months[static_cast<size_t>(k)].payment;
  }
  // With no months counted nothing is repaid, so the whole amount is still owed; this also keeps
  // the index from going below 0.
  std::int64_t owed =
      totals.months > 0
          ? ledger.months[static_cast<size_t>(totals.months - 1)].owed
          : ledger.amount;
  totals.principal_paid = ledger.amount - owed;
  return totals;
}

std::vector<projected_period> projected_payments(
    std::span<const std::int64_t> fixed,
    std::optional<std::span<const std::int64_t>> arm_min,
    std::span<const std::int64_t> arm_max) {
  size_t term = fixed.size();
  if (term == 0 || arm_max.size() != term ||
      (arm_min && arm_min->size() != term)) {
    return {};
  }
  // Each year's payments, and the years run together while they repeat.
  std::vector<period> periods;
  // Rounded up so that a short last year counts: a term of 30 months gives 41 / 12 = 3 years, the
  // third with 30 - 24 = 6 payments.
  int years = static_cast<int>((term + 11) / 12);
  for (int year = 1; year <= years; ++year) {
    size_t first = static_cast<size_t>(year - 1) * 12;
    size_t count = std::min<size_t>(12, term - first);
    year_payments p{range_of(fixed.subspan(first, count)),
                    {},
                    range_of(arm_max.subspan(first, count))};
    // Left at zeros in every year when the minimum is unknown, so it never splits a period.
    if (arm_min) {
      p.arm_min = range_of(arm_min->subspan(first, count));
    }
    // Equal ranges need no joining: the run keeps its payments and only its last year moves on.
    if (!periods.empty() && periods.back().payments == p) {
      periods.back().last_year = year;
    } else {
      periods.push_back({year, year, p});
    }
  }
  // The fourth period takes in every later one.
  while (periods.size() > kMostPeriods) {
    // Folds from the back, so the years stay contiguous. Of six periods, the sixth joins the fifth
    // and the result joins the fourth, whose ranges widen to cover all three.
    period last = periods.back();
    periods.pop_back();
    periods.back().last_year = last.last_year;
    periods.back().payments = joined(periods.back().payments, last.payments);
  }
  std::vector<projected_period> table;
  for (const period& p : periods) {
    projected_period row;
    row.first_year = p.first_year;
    row.last_year = p.last_year;
    row.from_month = (p.first_year - 1) * 12 + 1;
    // The last year may be short: year 3 of a 30-month term ends at month 30, not 36.
    row.to_month = std::min(p.last_year * 12, static_cast<int>(term));
    row.fixed = p.payments.fixed;
    // The row's minimum stays nullopt where unknown, so the placeholder zeros do not reach the
    // table.
    if (arm_min) {
      row.arm_min = p.payments.arm_min;
    }
    row.arm_max = p.payments.arm_max;
    table.push_back(row);
  }
  return table;
}
