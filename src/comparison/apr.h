// apr: the annual percentage rate of a loan's payments, by the actuarial
// method for a monthly unit period and a regular first period.
#ifndef LOANCOMPARE_COMPARISON_APR_H_
#define LOANCOMPARE_COMPARISON_APR_H_

#include <cstdint>
#include <optional>
#include <span>

// An annual percentage rate.
struct apr_figure {
  double yearly = 0.0;           // 12 × i, as a fraction (.0969 is 9.69 %)
  std::int64_t thousandths = 0;  // the rate in thousandths of a percent,
                                 // rounded half up: 9686 is 9.686 %
};

// The largest APR solved for, as a fraction: 100,000,000 %.
inline constexpr double apr_max_yearly = 1e6;

// The APR of `amount_financed` cents (above 0) repaid by `payments` (cents,
// none below 0, payment k a whole k months after the loan is made): 12 × i
// for the monthly rate i at which the amount financed equals the sum of
// payment_k / (1 + i)^k. Its thousandths are bracketed_percentage_rate()'s,
// always: certified_percentage_rate()'s where it settles them, else that
// search's own. 0 where the payments sum to the amount financed; nullopt
// where they sum to less (no APR of 0 or more), where the amount financed
// is not above 0, where a payment is below 0, or where the APR would be
// above apr_max_yearly.
std::optional<apr_figure> annual_percentage_rate(
    std::int64_t amount_financed, std::span<const std::int64_t> payments);

// The same APR solved in extended precision by a bracketing method over
// every payment (regula falsi, Illinois' way, with a halving of the bracket
// wherever that shrinks it too slowly) to a bracket of far below 1e-9 %,
// so that its three decimals are those of the exact rate: a sum of the
// discounted payments at every step.
std::optional<apr_figure> bracketed_percentage_rate(
    std::int64_t amount_financed, std::span<const std::int64_t> payments);

// The same APR's thousandths settled with two sums of the discounted
// payments: the rate is first found over the runs of equal payments, then
// a narrow bracket about it is proved, with a bound of the sums' rounding,
// to hold the rate at which bracketed_percentage_rate()'s search ends,
// and to show as one figure throughout. Nullopt where no APR is above 0
// and where that is not proved (the rate within a hair of half a
// thousandth, or above apr_max_yearly); `yearly` is the rate found, which
// may differ from the search's in its last bits.
std::optional<apr_figure> certified_percentage_rate(
    std::int64_t amount_financed, std::span<const std::int64_t> payments);

// `yearly` (a fraction, 0 to apr_max_yearly) in thousandths of a percent:
// the exact value of the double times 100,000, rounded half up.
std::int64_t thousandths_of_percent(double yearly);

#endif  // LOANCOMPARE_COMPARISON_APR_H_
