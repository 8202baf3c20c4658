#include "comparison/power.h"

#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace {

// A double-word number: the unevaluated sum hi + lo, with hi the double
// nearest to it. It carries about 106 bits.
struct double_word {
  double hi;
  double lo;
};

// Splits `a` into two halves of 26 bits whose sum is `a` (Veltkamp).
void split(double a, double& high, double& low) {
  double c = 134217729.0 * a;  // 2^27 + 1
  high = c - (c - a);
  low = a - high;
}

// The exact product a × b (Dekker), for |a|, |b| where neither the split
// overflows nor a partial product underflows.
double_word two_product(double a, double b) {
  double p = a * b;
  double ah, al, bh, bl;
  split(a, ah, al);
  split(b, bh, bl);
  double e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
  return {p, e};
}

// a + b as a double-word, for |a| >= |b|.
double_word fast_two_sum(double a, double b) {
  double s = a + b;
  return {s, b - (s - a)};
}

// x × y, within 9 × 2^-106 of the exact product, relatively: the low part of
// x.hi × y.hi is exact, its two cross terms are each rounded once and summed
// once, x.lo × y.lo (below 2^-106 of the product) is left out, and adding
// the cross terms to the low part rounds once more.
double_word multiply(double_word x, double_word y) {
  double_word c = two_product(x.hi, y.hi);
  double cross = x.hi * y.lo + x.lo * y.hi;
  return fast_two_sum(c.hi, c.lo + cross);
}

// x × x, the same as multiply(x, x) to the last bit, with one split fewer.
double_word square(double_word x) {
  double p = x.hi * x.hi;
  double h, l;
  split(x.hi, h, l);
  double e = ((h * h - p) + h * l + l * h) + l * l;
  double cross = x.hi * x.lo + x.lo * x.hi;
  return fast_two_sum(p, e + cross);
}

// Half the distance from the positive double `x` to its neighbour above
// (`up`) or below: half an ulp, or a quarter of one below a power of two.
double half_gap(double x, bool up) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  b = up ? b + 1 : b - 1;
  double neighbour;
  std::memcpy(&neighbour, &b, sizeof neighbour);
  return std::fabs(neighbour - x) / 2;
}

// The magnitudes for which the products above are as exact as they claim:
// every partial product of two such numbers, low halves included, stays far
// from double's overflow and underflow.
bool in_safe_range(double x) {
  return x >= 0x1p-450 && x <= 0x1p450;
}

// The largest exponent the fast way takes. Squaring doubles the relative
// error of a power, so x^n by binary powering is within (n - 1) × 9 × 2^-106
// of the exact x^n, below n units of 12 × 2^-106.
const int largest_fast_exponent = 1 << 16;

// A step from x^(k+1) to x^k multiplies by the reciprocal of x, itself
// within 3 × 2^-106 of 1/x, and so adds at most one unit to the bound. Up to
// this many units the error stays below 2^-85 of the power.
const int largest_weight = 1 << 17;

// What the rounding test allows for that error: 2^-80 of the result, far
// above 2^-85, so that the test itself, rounded in double, stays on the
// safe side.
const double error_allowance = 0x1p-80;

// |base|^exponent in double-word arithmetic by binary powering, for
// |base| in the safe range. Every value met lies between |base| and
// |base|^exponent, so checking each against the safe range keeps every
// product exact where it needs to be. False when one leaves it.
bool binary_power(double magnitude, int exponent, double_word& result) {
  double_word x = {magnitude, 0.0};
  bool started = false;
  for (unsigned n = static_cast<unsigned>(exponent);;) {
    if (n & 1) {
      result = started ? multiply(result, x) : x;
      started = true;
      if (!in_safe_range(result.hi)) {
        return false;
      }
    }
    n >>= 1;
    if (n == 0) {
      return true;
    }
    x = square(x);
    if (!in_safe_range(x.hi)) {
      return false;
    }
  }
}

// The correctly rounded base^exponent, from r = |base|^exponent within
// 2^-85 of the exact power. The exact power lies within error_allowance ×
// hi of hi + lo; hi is the answer when that whole interval rounds to hi:
// when lo keeps clear of the midpoint between hi and its neighbour on lo's
// side by more than the error. Otherwise, and at an exact midpoint, MPFR
// decides.
double rounded(double_word r, double base, int exponent) {
  if (r.lo != 0 &&
      !(std::fabs(r.lo) < half_gap(r.hi, r.lo > 0) - r.hi * error_allowance)) {
    return power_by_mpfr(base, exponent);
  }
  bool negative = base < 0 && (exponent & 1) != 0;
  return negative ? -r.hi : r.hi;
}

// 1 / `magnitude` as a double-word, kept in `memo` for its magnitude: the
// double nearest the reciprocal, and the rest, from the exact remainder
// 1 - magnitude × that double (exact by Sterbenz's lemma), divided once.
double_word reciprocal(power_memo& memo, double magnitude) {
  if (memo.inverse_of != magnitude) {
    double r0 = 1 / magnitude;
    double_word p = two_product(magnitude, r0);
    double rest = ((1 - p.hi) - p.lo) / magnitude;
    double_word inverse = fast_two_sum(r0, rest);
    memo.inverse_of = magnitude;
    memo.inverse_hi = inverse.hi;
    memo.inverse_lo = inverse.lo;
  }
  return {memo.inverse_hi, memo.inverse_lo};
}

power_memo::entry remembered(double base, int exponent, double_word r,
                             int weight) {
  return {base, exponent, rounded(r, base, exponent), r.hi, r.lo, weight};
}

}  // namespace

double power(double base, int exponent, power_memo& memo) {
  if (exponent == 0) {
    return 1.0;
  }
  if (exponent == 1) {
    return base;
  }
  for (const power_memo::entry* e : {&memo.stepped, &memo.whole}) {
    if (e->exponent == exponent && e->base == base) {
      return e->value;
    }
  }
  double magnitude = std::fabs(base);
  if (exponent < 0 || exponent > largest_fast_exponent ||
      !in_safe_range(magnitude)) {
    return power_by_mpfr(base, exponent);
  }
  for (const power_memo::entry* e : {&memo.stepped, &memo.whole}) {
    if (e->exponent == exponent + 1 && e->base == base &&
        e->weight < largest_weight) {
      double_word r = multiply({e->hi, e->lo}, reciprocal(memo, magnitude));
      if (in_safe_range(r.hi)) {
        memo.stepped = remembered(base, exponent, r, e->weight + 1);
        return memo.stepped.value;
      }
    }
  }
  double_word r = {0.0, 0.0};
  if (!binary_power(magnitude, exponent, r)) {
    return power_by_mpfr(base, exponent);
  }
  memo.whole = remembered(base, exponent, r, exponent);
  return memo.whole.value;
}

double power(double base, int exponent) {
  power_memo memo;
  return power(base, exponent, memo);
}

double power_by_mpfr(double base, int exponent) {
  if (exponent == 0) {
    return 1.0;
  }
  // Double's own exponent range, so that mpfr_subnormalize() rounds a tiny
  // result to double's subnormals and a huge one overflows to infinity.
  mpfr_exp_t old_emin = mpfr_get_emin();
  mpfr_exp_t old_emax = mpfr_get_emax();
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  MPFR_DECL_INIT(b, 53);
  MPFR_DECL_INIT(r, 53);
  mpfr_set_d(b, base, MPFR_RNDN);
  int rounding = mpfr_pow_si(r, b, exponent, MPFR_RNDN);
  mpfr_subnormalize(r, rounding, MPFR_RNDN);
  double value = mpfr_get_d(r, MPFR_RNDN);
  mpfr_set_emin(old_emin);
  mpfr_set_emax(old_emax);
  if (std::isnan(value)) {
    return base;  // a NaN base, the only way to a NaN power
  }
  return value;
}
