// cents_ledger: a loan kept as a servicer keeps it, in whole cents.
#ifndef LOANCOMPARE_COMPARISON_CENTS_LEDGER_H_
#define LOANCOMPARE_COMPARISON_CENTS_LEDGER_H_

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "comparison/decimal_rate.h"

// The largest amount a ledger keeps, in cents: 10^13 dollars.
inline constexpr std::int64_t ledger_max_amount = 1'000'000'000'000'000;
// The longest term a ledger keeps, in months.
inline constexpr int ledger_max_months = 32767;

// Which ledger a run's figures follow: the program's exact arithmetic, or
// each loan kept as a servicer keeps it, in whole cents.
enum class ledger_kind { exact, cents };

// The yearly rate in force from month `first_month` (1 is the first) until
// the next change. Each change is a date at which the payment is worked
// out afresh, even where the rate stays what it was.
struct rate_change {
  int first_month = 1;
  decimal_rate yearly;
};

// One month of a ledger, every sum in cents. payment = interest +
// principal, and `owed` is the owed before the month less `principal`.
struct ledger_month {
  int month = 0;               // 1 to the term
  decimal_rate yearly;         // the yearly rate of the month
  std::int64_t scheduled = 0;  // the payment as last worked out (the
                               // regular payment the note calls for)
  std::int64_t payment = 0;    // what is paid: `scheduled`, or less when
                               // that pays off the loan, or the last month's
  std::int64_t interest = 0;   // owed × rate / 12, rounded half up
  std::int64_t principal = 0;  // payment − interest
  std::int64_t owed = 0;       // owed after the payment
  std::int64_t interest_to_date = 0;  // the months' interest summed
};

// A whole ledger: the amount lent and every month of the term in order.
struct cents_ledger {
  std::int64_t amount = 0;
  std::vector<ledger_month> months;
};

// A month's interest on `owed` cents (0 to ledger_max_amount) at the
// yearly rate `yearly` (0 to below 1): owed × yearly / 12 rounded half up
// to the cent, in exact whole-number arithmetic.
std::int64_t month_interest(std::int64_t owed, decimal_rate yearly);

// A yearly rate made ready for a ledger's months: the month's rate,
// units / (12 × 10^18), in lowest terms, numerator / denominator with
// g = gcd(units, 12 × 10^18), so that a month's interest, the floor of
// (owed × units + 6 × 10^18) / (12 × 10^18), is the floor of
// (owed × numerator + half) / denominator, half = ⌊6 × 10^18 / g⌋: one
// product and one quotient of 64-bit whole numbers wherever owed is at
// most `most_owed`.
struct month_rate {
  decimal_rate yearly;
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 1;
  std::uint64_t half = 0;
  std::uint64_t most_owed = 0;  // the largest owed whose owed × numerator +
                                // half is below 2^64
};

// `yearly` (0 to below 1) made ready for a ledger's months.
month_rate month_rate_of(decimal_rate yearly);

// month_interest(owed, rate.yearly), the same cents: in 64 bits where owed
// is at most rate.most_owed, else as that does it.
std::int64_t month_interest(std::int64_t owed, const month_rate& rate);

// The level payment that repays `owed` cents (0 to ledger_max_amount) in
// `months` (1 to ledger_max_months) at the yearly rate `yearly` (0 to below
// 1), each month's interest yearly / 12 of what is owed: the exact annuity
// payment owed × r / (1 − (1 + r)^−months), r = yearly / 12, rounded once
// half up to the cent; at a rate of 0, owed / months rounded half up. The
// rounding is decided on bounds of the exact value in MPFR, their
// precision raised until both round alike, and on the exact fraction in
// GMP where they never do (an exact half cent).
std::int64_t level_payment(std::int64_t owed, decimal_rate yearly, int months);

// The ledger of `amount` cents (0 to ledger_max_amount) lent for `months`
// (1 to ledger_max_months) at the rates of `plan` (the first change at
// month 1, the others in rising months within the term, every rate 0 to
// below 1). At each change the payment is the level payment of what is
// owed over the months left; each month pays its interest and the rest of
// the payment off what is owed, a month whose payment is more than owed +
// interest pays exactly that and every later month 0, and the last month
// pays all that is owed with its interest. Nullopt where an input is
// outside those bounds.
std::optional<cents_ledger> make_cents_ledger(
    std::int64_t amount, int months, std::span<const rate_change> plan);

// The ledger's payments month by month (the trued-up last one included):
// what an APR discounts.
std::vector<std::int64_t> ledger_payments(const cents_ledger& ledger);

// The ledger's regular payments month by month, as last worked out: what a
// table of projected payments shows.
std::vector<std::int64_t> scheduled_payments(const cents_ledger& ledger);

#endif  // LOANCOMPARE_COMPARISON_CENTS_LEDGER_H_
