// power(): a double raised to a whole number, correctly rounded.
#include "comparison/power.h"

#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>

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
// of the exact x^n: below 2^-86 of it for every exponent up to 2^16.
const int largest_fast_exponent = 1 << 16;

// What the rounding test allows for that error: 2^-80 of the result, far
// above 2^-86, so that the test itself, rounded in double, stays on the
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
// 2^-86 of the exact power. The exact power lies within error_allowance ×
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

}  // namespace

double power(double base, int exponent, power_cache& cache) {
  for (int k = 0; k < 2; ++k) {
    const power_cache::entry& e = cache.kept[k];
    if (e.exponent == exponent && e.base == base && exponent != 0) {
      cache.last_used = k;
      return e.value;
    }
  }
  double value = power(base, exponent);
  int k = 1 - cache.last_used;
  cache.kept[k] = {base, exponent, value};
  cache.last_used = k;
  return value;
}

double power(double base, int exponent) {
  if (exponent == 0) {
    return 1.0;
  }
  if (exponent == 1) {
    return base;
  }
  double magnitude = std::fabs(base);
  if (exponent < 0 || exponent > largest_fast_exponent ||
      !in_safe_range(magnitude)) {
    return power_by_mpfr(base, exponent);
  }
  double_word r = {0.0, 0.0};
  if (!binary_power(magnitude, exponent, r)) {
    return power_by_mpfr(base, exponent);
  }
  return rounded(r, base, exponent);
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
