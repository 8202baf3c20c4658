// extended: the 64-bit-significand type that every formula computes in.
//
// The comparison carries the intermediate results of a formula in a binary
// significand of exactly 64 bits, every operation rounded to nearest, ties
// to even. Figures are stored as doubles: a formula takes its doubles and
// whole numbers into `extended`, computes with + - * / and the comparisons
// < <= > >= ==, and rounds its result to a double once, with to_double().
// Doing all of it in this one type is what makes every figure the same on
// every machine.
//
// NaN: every NaN that to_double() returns is the same one, the negative
// quiet NaN that x87 makes of an invalid operation (0 × inf, inf − inf), so
// that a figure that is not a number prints as "-nan" on every machine.
//
// Two forms carry the type, with the same results:
// - extended_x87.h: the compiler's long double, where it has a 64-bit
//   significand (x87 extended, on x86);
// - extended_mpfr.h: a GNU MPFR number of precision 64, everywhere else or
//   when the build sets LOANCOMPARE_PORTABLE_EXTENDED. Its exponent range
//   is far wider than x87's, so no figure of the comparison can overflow or
//   underflow in it where x87 would not.
#ifndef LOANCOMPARE_COMPARISON_EXTENDED_H_
#define LOANCOMPARE_COMPARISON_EXTENDED_H_

#if defined(LOANCOMPARE_PORTABLE_EXTENDED) || __LDBL_MANT_DIG__ != 64
#define LOANCOMPARE_EXTENDED_IS_MPFR 1
#include "comparison/extended_mpfr.h"
#else
#define LOANCOMPARE_EXTENDED_IS_MPFR 0
#include "comparison/extended_x87.h"
#endif

#endif  // LOANCOMPARE_COMPARISON_EXTENDED_H_
