// The power of a double to a whole number, correctly rounded.
#ifndef LOANCOMPARE_COMPARISON_POWER_H_
#define LOANCOMPARE_COMPARISON_POWER_H_

// `base` raised to `exponent`, rounded to the nearest double, ties to even,
// with double's subnormals and overflow to infinity: the one double nearest
// the exact power, the same on every machine whatever its C library's pow
// would give. An exponent of 0 gives exactly 1 for every base, NaN
// included; zero, negative, infinite and NaN bases give what C's pow gives.
double power(double base, int exponent);

// The same power, always worked out by GNU MPFR: the definition that
// power() must agree with, which it uses itself wherever its faster way
// cannot prove its own result.
double power_by_mpfr(double base, int exponent);

#endif  // LOANCOMPARE_COMPARISON_POWER_H_
