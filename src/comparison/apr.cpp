// The APR solver: the rate at which the discounted payments are the amount
// financed, bracketed and narrowed until its three decimals are settled.
#include "comparison/apr.h"

#include <mpfr.h>

#include <vector>

#include "comparison/extended.h"

namespace {

// Sums of cents up to 2^53 are exact as doubles.
constexpr std::int64_t kExactLimit = std::int64_t{1} << 53;

// The bracket is narrowed to this width in the monthly rate (12 × 10^-16
// yearly, about 10^-13 %), or until no number lies between its ends.
const extended kWidth = extended(1e-16);

// Σ payment_k / (1 + i)^k − amount, by Horner's rule from the last payment:
// s ← (s + payment_k) / (1 + i).
extended excess(const std::vector<double>& payments, extended amount,
                extended i) {
  extended v = extended(1) / (extended(1) + i);
  extended s(0);
  for (size_t k = payments.size(); k-- > 0;) {
    s = (s + extended(payments[k])) * v;
  }
  return s - amount;
}

bool between(extended x, extended lo, extended hi) {
  return lo < x && x < hi;
}

}  // namespace

std::optional<apr_figure> annual_percentage_rate(
    std::int64_t amount_financed, std::span<const std::int64_t> payments) {
  if (amount_financed <= 0 || amount_financed >= kExactLimit) {
    return std::nullopt;
  }
  std::int64_t total = 0;
  std::vector<double> values;
  values.reserve(payments.size());
  for (std::int64_t p : payments) {
    if (p < 0 || p >= kExactLimit || total > kExactLimit * 512 - p) {
      return std::nullopt;
    }
    total += p;
    values.push_back(static_cast<double>(p));
  }
  if (total < amount_financed) {
    return std::nullopt;
  }
  if (total == amount_financed) {
    return apr_figure{0.0, 0};
  }
  const extended amount(static_cast<double>(amount_financed));
  // The excess falls as the rate rises: above 0 at a rate of 0, at most 0
  // at total / amount − 1 (each payment discounted by at least 1 + i), and
  // the search goes no higher than the largest APR solved for.
  extended lo(0);
  extended f_lo = excess(values, amount, lo);
  extended ceiling = extended(apr_max_yearly) / extended(12);
  extended hi = extended(static_cast<double>(total)) / amount - extended(1);
  if (hi > ceiling) {
    hi = ceiling;
  }
  extended f_hi = excess(values, amount, hi);
  if (f_hi > extended(0) && hi < ceiling) {
    hi = ceiling;
    f_hi = excess(values, amount, hi);
  }
  if (f_hi > extended(0)) {
    return std::nullopt;
  }
  // Regula falsi, halving the value kept at an end that stays twice in a
  // row (Illinois); a step that leaves the bracket more than half as wide
  // as before is followed by a bisection, so the bracket at least halves
  // every second step and the search always ends.
  int kept = 0;  // +1: the low end moved last, −1: the high end
  bool bisect = false;
  for (int step = 0; step < 4000 && !(f_hi == extended(0)); ++step) {
    extended width = hi - lo;
    if (width <= kWidth) {
      break;
    }
    extended x = bisect ? (lo + hi) / extended(2)
                        : hi - f_hi * (hi - lo) / (f_hi - f_lo);
    if (!between(x, lo, hi)) {
      x = (lo + hi) / extended(2);
      if (!between(x, lo, hi)) {
        break;  // no number between the ends
      }
    }
    extended fx = excess(values, amount, x);
    if (fx > extended(0)) {
      lo = x;
      f_lo = fx;
      if (kept == 1) {
        f_hi = f_hi / extended(2);
      }
      kept = 1;
    } else {
      hi = x;
      f_hi = fx;
      if (kept == -1) {
        f_lo = f_lo / extended(2);
      }
      kept = -1;
    }
    bisect = hi - lo > width / extended(2);
  }
  extended i = f_hi == extended(0) ? hi : (lo + hi) / extended(2);
  double yearly = to_double(extended(12) * i);
  return apr_figure{yearly, thousandths_of_percent(yearly)};
}

std::int64_t thousandths_of_percent(double yearly) {
  // The double's exact value times 100,000 plus a half takes at most 53 + 17
  // bits in front of the point: exact at 128 bits, and so is its floor.
  MPFR_DECL_INIT(x, 128);
  mpfr_set_d(x, yearly, MPFR_RNDN);
  mpfr_mul_ui(x, x, 100000, MPFR_RNDN);
  mpfr_add_d(x, x, 0.5, MPFR_RNDN);
  mpfr_floor(x, x);
  return static_cast<std::int64_t>(mpfr_get_d(x, MPFR_RNDN));
}
