// power(): a double raised to a whole number, correctly rounded.
//
// The exact power is approximated in double-word arithmetic (double_word.h)
// with a rigorous bound on its relative error, and its double is the high
// part whenever the bound proves that every number that close rounds to
// it; MPFR decides otherwise. Two ways give the double word:
// - binary powering, for any base and exponent;
// - a walk down the exponents of one base: x^(n-1) = x^n × (1/x), one
//   double-word product with the base's reciprocal, worked out once.
//
// Error bounds. Every value met is the exact one times a product of
// factors (1 + η), each |η| at most a bound a of double_word.h; for a
// product whose bounds sum to A <= 1 its relative error is at most
// e^A - 1 <= A + A² (above by e^A, below by 1 - A). So it is enough to add
// up the bounds, in units of u² = 2^-106:
// - binary powering multiplies n - 1 times in all: a value standing for
//   x^k carries at most k - 1 multiplications' factors (x^1 none; x^a times
//   x^b carries (a - 1) + (b - 1) + 1), so 9 (n - 1) units;
// - each step of the walk multiplies once by the reciprocal, itself within
//   4 units of 1/x: 9 + 4 = 13 units a step, on top of the bound of the
//   value it starts from.
// A power is rounded from its double word only while its bound is at most
// 2^25 units (2^-81): x^32767 by binary powering and then every step down
// to x^2 stays below 2^20.
#include "comparison/power.h"

#include <mpfr.h>

#include <cmath>
#include <cstring>

namespace {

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

// The magnitudes for which the products are as exact as double_word.h
// claims. Every power x^k of a walk down from x^n lies between x and x^n,
// so a walk that starts inside stays inside.
bool in_safe_range(double x) {
  return x >= 0x1p-450 && x <= 0x1p450;
}

// The largest exponent binary powering takes: 9 (2^16 - 1) units.
const int largest_fast_exponent = 1 << 16;

// The largest error bound a double word is rounded with, in units of u².
const int largest_error = 1 << 25;

// True when hi is the correctly rounded value of every number within
// relative error e^A - 1 of hi + lo, A <= 2^-81, for hi in the safe range:
// when lo keeps clear of the midpoint between hi and its neighbour on lo's
// side by 2^-80 hi. That error is at most 2^-81 (1 + 2^-80) (1 + u) hi, and
// the test's own subtraction, rounded, can move its right side up by at
// most u times a half gap, below 2^-106 hi: so the exact power lies
// strictly between the midpoints around hi. Exact midpoints never pass.
bool proven(double_word r) {
  return r.lo == 0 ||
         std::fabs(r.lo) < half_gap(r.hi, r.lo > 0) - r.hi * 0x1p-80;
}

// base^exponent from the proven high part of |base|^exponent.
double with_sign(double magnitude, double base, int exponent) {
  return base < 0 && (exponent & 1) != 0 ? -magnitude : magnitude;
}

// |base|^exponent by binary powering, for |base| in the safe range. Every
// value met lies between |base| and |base|^exponent, so checking each
// against the safe range keeps every product exact where it needs to be.
// False when one leaves it.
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

// |base|^exponent by binary powering where it can be, for exponents from 2
// to the largest, with its bound; false where it cannot.
bool double_word_power(double base, int exponent, double_word& result,
                       int& error) {
  double magnitude = std::fabs(base);
  if (exponent < 2 || exponent > largest_fast_exponent ||
      !in_safe_range(magnitude) || !binary_power(magnitude, exponent, result)) {
    return false;
  }
  error = multiply_error * (exponent - 1);
  return true;
}

// The next lower power of the walk `w` if its bound proves its rounding.
bool carried_power(power_walk& w, double& value) {
  double_word next = multiply(w.value, w.reciprocal, w.reciprocal_halves);
  int error = w.error + multiply_error + reciprocal_error;
  if (error > largest_error || !proven(next)) {
    return false;
  }
  w.value = next;
  w.error = error;
  w.exponent -= 1;
  value = with_sign(next.hi, w.base, w.exponent);
  return true;
}

// base^exponent where the cache has not kept it: carried down the walk when
// it holds the power one higher of the same base, else worked out afresh
// and kept as the walk's new start.
double new_power(double base, int exponent, power_cache& cache) {
  power_walk& w = cache.walk;
  if (exponent >= 2 && exponent == w.exponent - 1 && base == w.base) {
    double value;
    if (carried_power(w, value)) {
      ++cache.counts.carried;
      return value;
    }
    ++cache.counts.unproven;
  }
  double_word r;
  int error = 0;
  if (!double_word_power(base, exponent, r, error)) {
    w.exponent = 0;
    if (exponent == 0 || exponent == 1) {
      return power(base, exponent);
    }
    ++cache.counts.by_mpfr;
    return power_by_mpfr(base, exponent);
  }
  double magnitude = std::fabs(base);
  w.base = base;
  w.exponent = exponent;
  w.value = r;
  w.error = error;
  w.reciprocal = reciprocal(magnitude);
  w.reciprocal_halves = split(w.reciprocal.hi);
  if (!proven(r)) {
    ++cache.counts.by_mpfr;
    return power_by_mpfr(base, exponent);
  }
  ++cache.counts.afresh;
  return with_sign(r.hi, base, exponent);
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
  double value = new_power(base, exponent, cache);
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
  double_word r;
  int error = 0;
  if (!double_word_power(base, exponent, r, error) || !proven(r)) {
    return power_by_mpfr(base, exponent);
  }
  return with_sign(r.hi, base, exponent);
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
