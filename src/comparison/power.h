// The power of a double to a whole number, correctly rounded.
#ifndef LOANCOMPARE_COMPARISON_POWER_H_
#define LOANCOMPARE_COMPARISON_POWER_H_

// What power() keeps of one series of powers, so that the next one costs
// less: the month-by-month run asks, for one base, for the same power of
// the whole term again and again, and for powers whose exponent goes down
// by one from month to month. Each remembered power carries |base|^exponent
// as a double-word (about 106 bits) and a bound on its error, in units of
// 12 × 2^-106 of its value.
struct power_memo {
  struct entry {
    double base = 0.0;
    int exponent = 0;    // 0: nothing remembered
    double value = 0.0;  // the correctly rounded power
    double hi = 0.0;     // |base|^exponent as hi + lo
    double lo = 0.0;
    int weight = 0;  // the error bound of hi + lo
  };
  entry whole;    // the latest power worked out by binary powering
  entry stepped;  // the latest one reached from exponent + 1 by one step
  double inverse_of = 0.0;  // the |base| whose reciprocal follows
  double inverse_hi = 0.0;
  double inverse_lo = 0.0;
};

// `base` raised to `exponent`, rounded to the nearest double, ties to even,
// with double's subnormals and overflow to infinity: the one double nearest
// the exact power, the same on every machine whatever its C library's pow
// would give. An exponent of 0 gives exactly 1 for every base, NaN
// included; zero, negative, infinite and NaN bases give what C's pow gives.
// `memo` only saves work: the result is the same with any memo.
double power(double base, int exponent, power_memo& memo);

// The same, remembering nothing.
double power(double base, int exponent);

// The same power, always worked out by GNU MPFR: the definition that
// power() must agree with, which it uses itself wherever its faster way
// cannot prove its own result.
double power_by_mpfr(double base, int exponent);

#endif  // LOANCOMPARE_COMPARISON_POWER_H_
