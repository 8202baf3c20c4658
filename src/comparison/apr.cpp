// The APR solver: the rate at which the discounted payments are the amount
// financed, bracketed and narrowed until its three decimals are settled.
#include "comparison/apr.h"

#include <mpfr.h>

#include <cmath>
#include <vector>

#include "comparison/extended.h"

namespace {

// Sums of cents up to 2^53 are exact as doubles.
constexpr std::int64_t kExactLimit = std::int64_t{1} << 53;

// The bracket is narrowed to this width in the monthly rate (12 × 10^-16
// yearly, about 10^-13 %), or until no number lies between its ends.
const extended kWidth = extended(1e-16);

// The payments as the solver reads them, and their sum.
struct payment_values {
  std::span<const std::int64_t> values;
  std::int64_t total = 0;
};

// The payments checked and summed; false where one is below 0 or too
// large, or where they sum to more than 2^62.
bool read_payments(std::span<const std::int64_t> payments, payment_values& p) {
  p.values = payments;
  for (std::int64_t v : payments) {
    if (v < 0 || v >= kExactLimit || p.total > kExactLimit * 512 - v) {
      return false;
    }
    p.total += v;
  }
  return true;
}

// A payment (below 2^53) as the solver computes with it, exactly.
extended value_of(std::int64_t payment) {
  return extended(static_cast<double>(payment));
}

// Σ payment_k / (1 + i)^k by Horner's rule from the last payment:
// s ← (s + payment_k) / (1 + i), the division a product by 1 / (1 + i).
extended discounted(std::span<const std::int64_t> payments, extended i) {
  extended v = extended(1) / (extended(1) + i);
  extended s(0);
  for (size_t k = payments.size(); k-- > 0;) {
    s = (s + value_of(payments[k])) * v;
  }
  return s;
}

// Σ payment_k / (1 + i)^k − amount: above 0 below the APR, at most 0 above.
extended excess(std::span<const std::int64_t> payments, extended amount,
                extended i) {
  return discounted(payments, i) - amount;
}

// discounted() at two rates in one pass over the payments, each sum by the
// very operations discounted() does.
void discounted_at(std::span<const std::int64_t> payments, extended i,
                   extended j, extended& at_i, extended& at_j) {
  extended v = extended(1) / (extended(1) + i);
  extended w = extended(1) / (extended(1) + j);
  extended s(0);
  extended t(0);
  for (size_t k = payments.size(); k-- > 0;) {
    extended p = value_of(payments[k]);
    s = (s + p) * v;
    t = (t + p) * w;
  }
  at_i = s;
  at_j = t;
}

bool between(extended x, extended lo, extended hi) {
  return lo < x && x < hi;
}

// The rate at which `f` (falling) changes sign within [lo, hi], f(lo) > 0 >=
// f(hi): regula falsi, halving the value kept at an end that stays twice in
// a row (Illinois); a step that leaves the bracket more than half as wide
// as before is followed by a bisection, so the bracket at least halves
// every second step and the search always ends, at a bracket no wider than
// kWidth or with no number between its ends. Its middle, or the rate at
// which `f` is 0.
template <class Function>
extended narrowed(const Function& f, extended lo, extended f_lo, extended hi,
                  extended f_hi) {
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
    extended fx = f(x);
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
  return f_hi == extended(0) ? hi : (lo + hi) / extended(2);
}

// The highest monthly rate solved for.
extended ceiling_rate() {
  return extended(apr_max_yearly) / extended(12);
}

// The rate `i` as an APR figure.
apr_figure figure_of(extended i) {
  double yearly = to_double(extended(12) * i);
  return apr_figure{yearly, thousandths_of_percent(yearly)};
}

// The thousandths of a percent that the monthly rate `i` shows as.
std::int64_t thousandths_of_rate(extended i) {
  return thousandths_of_percent(to_double(extended(12) * i));
}

// A run of equal payments: `count` months of `value`.
struct payment_run {
  std::int64_t value = 0;
  int count = 0;
};

std::vector<payment_run> runs_of(std::span<const std::int64_t> values) {
  std::vector<payment_run> runs;
  for (std::int64_t v : values) {
    if (runs.empty() || runs.back().value != v) {
      runs.push_back({v, 0});
    }
    ++runs.back().count;
  }
  return runs;
}

// `x` to the power `n` (at least 1) by squaring.
extended power_of(extended x, int n) {
  extended result(1);
  for (;;) {
    if (n & 1) {
      result = result * x;
    }
    n >>= 1;
    if (n == 0) {
      return result;
    }
    x = x * x;
  }
}

// Σ payment_k / (1 + i)^k − amount for i above 0, a run at a time: a run of
// n payments p adds p × (v + v² + ... + vⁿ) = p × (1 − vⁿ) / i to what the
// later ones give, discounted by vⁿ (v = 1 / (1 + i)). Close to excess(),
// not the same: it only finds where the rate lies.
extended run_excess(const std::vector<payment_run>& runs, extended amount,
                    extended i) {
  extended v = extended(1) / (extended(1) + i);
  extended s(0);
  for (size_t r = runs.size(); r-- > 0;) {
    extended vn = power_of(v, runs[r].count);
    extended sum = runs[r].count == 1 ? v : (extended(1) - vn) / i;
    s = s * vn + value_of(runs[r].value) * sum;
  }
  return s - amount;
}

// The upper end of a search's first bracket, into `hi`, and `f` there: at
// total / amount − 1, where each payment is discounted by at least 1 + i
// and the excess is at most 0, or at the largest APR solved for if that is
// lower; the largest APR where `f` is still above 0 at the first.
template <class Function>
extended upper_end(const payment_values& p, extended amount, const Function& f,
                   extended& hi) {
  extended ceiling = ceiling_rate();
  hi = extended(static_cast<double>(p.total)) / amount - extended(1);
  if (hi > ceiling) {
    hi = ceiling;
  }
  extended f_hi = f(hi);
  if (f_hi > extended(0) && hi < ceiling) {
    hi = ceiling;
    f_hi = f(hi);
  }
  return f_hi;
}

// The search of bracketed_percentage_rate() over read payments.
std::optional<apr_figure> bracketed(const payment_values& p, extended amount) {
  // The excess falls as the rate rises: above 0 at a rate of 0, at most 0
  // at total / amount − 1 (each payment discounted by at least 1 + i), and
  // the search goes no higher than the largest APR solved for.
  std::span<const std::int64_t> values = p.values;
  auto f = [&](extended x) { return excess(values, amount, x); };
  extended lo(0);
  extended f_lo = f(lo);
  extended hi(0);
  extended f_hi = upper_end(p, amount, f, hi);
  if (f_hi > extended(0)) {
    return std::nullopt;
  }
  return figure_of(narrowed(f, lo, f_lo, hi, f_hi));
}

// The certified search of certified_percentage_rate() over read payments.
//
// The search above ends at a rate m within its last bracket [lo', hi'],
// excess(lo') > 0 >= excess(hi'), every point it tries within [0, ceiling].
// Horner's rule over n payments, each term through at most 4n roundings
// (n sums, n products, and v's own two roundings n times), gives the sum of
// the discounted payments within a relative c = (8n + 32) × 2^-64 of its
// exact value S(x), twice the usual bound, and S falls as x rises. So where
// discounted(lo) > amount × (1 + 3c), discounted(x) > amount for every x
// in [0, lo], and where discounted(hi) < amount × (1 − 3c),
// discounted(x) < amount for every x in [hi, ceiling]: the search's lo' is
// below hi and its hi' above lo, and its m within (lo − w, hi + w), w its
// bracket's last width (kWidth, or two steps of the 64-bit significand).
// Where every rate of that wider bracket shows as the same thousandths,
// so does m: the figure is the search's. The bracket is found about the
// rate where the runs of equal payments put it, cheaply.
std::optional<apr_figure> certified(const payment_values& p, extended amount) {
  if (p.values.empty()) {
    return std::nullopt;
  }
  std::vector<payment_run> runs = runs_of(p.values);
  auto f = [&](extended x) { return run_excess(runs, amount, x); };
  extended ceiling = ceiling_rate();
  extended hi(0);
  extended f_hi = upper_end(p, amount, f, hi);
  if (!(f_hi <= extended(0))) {
    return std::nullopt;
  }
  extended f_lo =
      extended(static_cast<double>(p.total)) - amount;  // exact, at a rate of 0
  extended i = narrowed(f, extended(0), f_lo, hi, f_hi);

  auto n = static_cast<double>(p.values.size());
  extended c = extended(std::ldexp(8 * n + 32, -64));
  extended above = amount * (extended(1) + extended(3) * c);
  extended below = amount * (extended(1) - extended(3) * c);
  extended d = extended(64) * c * (extended(1) + i) + extended(16) * kWidth;
  for (int attempt = 0; attempt < 2; ++attempt, d = d * extended(256)) {
    extended lo = i - d;
    if (lo < extended(0)) {
      lo = extended(0);  // where every sum is exact, total > amount
    }
    extended top = i + d;
    if (top > ceiling) {
      return std::nullopt;
    }
    extended at_lo(0);
    extended at_top(0);
    discounted_at(p.values, lo, top, at_lo, at_top);
    if (!(lo == extended(0) || at_lo > above) || !(at_top < below)) {
      continue;
    }
    extended w = extended(2) * kWidth + top * extended(std::ldexp(1.0, -60));
    extended low_end = lo - w;
    if (low_end < extended(0)) {
      low_end = extended(0);
    }
    std::int64_t shown = thousandths_of_rate(low_end);
    if (shown != thousandths_of_rate(top + w)) {
      return std::nullopt;
    }
    return apr_figure{to_double(extended(12) * i), shown};
  }
  return std::nullopt;
}

// The checks every search begins with: nullopt where there is no APR,
// else the payments read, `zero` set where the APR is 0.
std::optional<payment_values> checked(std::int64_t amount_financed,
                                      std::span<const std::int64_t> payments,
                                      bool& zero) {
  payment_values p;
  zero = false;
  if (amount_financed <= 0 || amount_financed >= kExactLimit ||
      !read_payments(payments, p) || p.total < amount_financed) {
    return std::nullopt;
  }
  zero = p.total == amount_financed;
  return p;
}

}  // namespace

std::optional<apr_figure> annual_percentage_rate(
    std::int64_t amount_financed, std::span<const std::int64_t> payments) {
  bool zero = false;
  std::optional<payment_values> p = checked(amount_financed, payments, zero);
  if (!p || zero) {
    return p ? std::optional<apr_figure>(apr_figure{0.0, 0}) : std::nullopt;
  }
  const extended amount(static_cast<double>(amount_financed));
  std::optional<apr_figure> apr = certified(*p, amount);
  return apr ? apr : bracketed(*p, amount);
}

std::optional<apr_figure> bracketed_percentage_rate(
    std::int64_t amount_financed, std::span<const std::int64_t> payments) {
  bool zero = false;
  std::optional<payment_values> p = checked(amount_financed, payments, zero);
  if (!p || zero) {
    return p ? std::optional<apr_figure>(apr_figure{0.0, 0}) : std::nullopt;
  }
  return bracketed(*p, extended(static_cast<double>(amount_financed)));
}

std::optional<apr_figure> certified_percentage_rate(
    std::int64_t amount_financed, std::span<const std::int64_t> payments) {
  bool zero = false;
  std::optional<payment_values> p = checked(amount_financed, payments, zero);
  if (!p || zero) {
    return std::nullopt;
  }
  return certified(*p, extended(static_cast<double>(amount_financed)));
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
