// The power of a double to a whole number, correctly rounded.
#ifndef LOANCOMPARE_COMPARISON_POWER_H_
#define LOANCOMPARE_COMPARISON_POWER_H_

#include <cstdint>

#include "comparison/double_word.h"

// The latest power worked out in double-word arithmetic for one caller,
// kept so that the power of the next lower exponent of the same base costs
// one multiplication, by the reciprocal of the base. `error` bounds the
// relative error of `value` against the exact |base|^exponent: it is at
// most e^(error × 2^-106) - 1.
struct power_walk {
  double base = 0.0;
  int exponent = 0;        // 0: nothing kept
  double_word value;       // |base|^exponent
  double_word reciprocal;  // 1 / |base|
  split_double reciprocal_halves;
  int error = 0;  // in units of 2^-106
};

// How the powers that power() had not kept were worked out, for a caller
// that wants to know; counting changes no result.
struct power_counts {
  int64_t carried = 0;   // from the power of the exponent one higher
  int64_t unproven = 0;  // carried, but its rounding not proven by the bound
  int64_t afresh = 0;    // by binary powering in double-word arithmetic
  int64_t by_mpfr = 0;   // by MPFR, where double words could not decide
};

// What power() keeps for one caller: the latest two powers it gave, and the
// walk. The month-by-month run asks, for one base, for the power of the
// whole term again and again between the powers of the months left, which
// fall by one each month; the entry used last is kept when a new power
// comes in.
struct power_cache {
  struct entry {
    double base = 0.0;
    int exponent = 0;  // 0: nothing kept
    double value = 0.0;
  };
  entry kept[2];
  int last_used = 0;  // the index of the entry used last
  power_walk walk;
  power_counts counts;
};

// `base` raised to `exponent`, rounded to the nearest double, ties to even,
// with double's subnormals and overflow to infinity: the one double nearest
// the exact power, the same on every machine whatever its C library's pow
// would give. An exponent of 0 gives exactly 1 for every base, NaN
// included; zero, negative, infinite and NaN bases give what C's pow gives.
// `cache` only saves work: the result is the same with any cache.
double power(double base, int exponent, power_cache& cache);

// The same, keeping nothing.
double power(double base, int exponent);

// The same power, always worked out by GNU MPFR: the definition that
// power() must agree with, which it uses itself wherever its faster way
// cannot prove its own result.
double power_by_mpfr(double base, int exponent);

#endif  // LOANCOMPARE_COMPARISON_POWER_H_
