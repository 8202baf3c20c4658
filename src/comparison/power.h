// The power of a double to a whole number, correctly rounded.
#ifndef LOANCOMPARE_COMPARISON_POWER_H_
#define LOANCOMPARE_COMPARISON_POWER_H_

// The latest two powers that power() worked out for one caller. The
// month-by-month run asks, for one base, for the power of the whole term
// again and again between the powers that change from month to month; the
// entry used last is kept when a new power comes in.
struct power_cache {
  struct entry {
    double base = 0.0;
    int exponent = 0;  // 0: nothing kept
    double value = 0.0;
  };
  entry kept[2];
  int last_used = 0;  // the index of the entry used last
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
