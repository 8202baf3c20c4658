// The precision in which the comparison carries the intermediate results of
// a formula: a binary significand of exactly 64 bits, every operation
// rounded to nearest, ties to even. Figures are stored as doubles; a formula
// takes its doubles and whole numbers into `extended`, computes, and rounds
// its result to a double once, with to_double(). Doing all of it in this
// one type is what makes every figure the same on every machine.
//
// Where the compiler's long double has a 64-bit significand (x87 extended,
// on x86) the type is that long double. Everywhere else, or when the build
// sets LOANCOMPARE_PORTABLE_EXTENDED, it is a GNU MPFR number of precision
// 64, whose exponent range is far wider than x87's, so no figure of the
// comparison can overflow or underflow in it where x87 would not.
#ifndef LOANCOMPARE_COMPARISON_EXTENDED_H_
#define LOANCOMPARE_COMPARISON_EXTENDED_H_

#if defined(LOANCOMPARE_PORTABLE_EXTENDED) || __LDBL_MANT_DIG__ != 64
#define LOANCOMPARE_EXTENDED_IS_MPFR 1
#include <mpfr.h>
#else
#define LOANCOMPARE_EXTENDED_IS_MPFR 0
#include <cmath>
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must have a 64-bit significand here");
#endif

#if !LOANCOMPARE_EXTENDED_IS_MPFR

// A number with a 64-bit significand: the native x87 extended format.
struct extended {
  long double v;
  extended(double d) : v(d) {}
  extended(int n) : v(n) {}
  static extended of(long double x) {
    extended e(0);
    e.v = x;
    return e;
  }
};

inline extended operator+(extended a, extended b) {
  return extended::of(a.v + b.v);
}
inline extended operator-(extended a, extended b) {
  return extended::of(a.v - b.v);
}
inline extended operator*(extended a, extended b) {
  return extended::of(a.v * b.v);
}
inline extended operator/(extended a, extended b) {
  return extended::of(a.v / b.v);
}
inline bool operator<(extended a, extended b) {
  return a.v < b.v;
}
inline bool operator<=(extended a, extended b) {
  return a.v <= b.v;
}
inline bool operator>(extended a, extended b) {
  return a.v > b.v;
}
inline bool operator>=(extended a, extended b) {
  return a.v >= b.v;
}
inline bool operator==(extended a, extended b) {
  return a.v == b.v;
}

// `x` rounded to the nearest double (ties to even); see below for NaN.
inline double to_double(extended x) {
  double d = static_cast<double>(x.v);
  return std::isnan(d)
             ? std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0)
             : d;
}

#else

// A number with a 64-bit significand: an MPFR number of precision 64 whose
// significand lives inside the value itself, so that nothing is allocated.
struct extended {
  static constexpr mpfr_prec_t precision = 64;
  static constexpr int limb_count =
      (precision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

  mpfr_t num;
  mp_limb_t limbs[limb_count];

  extended(double d) {
    init();
    mpfr_set_d(num, d, MPFR_RNDN);
  }
  extended(int n) {
    init();
    mpfr_set_si(num, n, MPFR_RNDN);
  }
  extended(const extended& other) {
    init();
    mpfr_set(num, other.num, MPFR_RNDN);
  }
  extended& operator=(const extended& other) {
    mpfr_set(num, other.num, MPFR_RNDN);
    return *this;
  }

 private:
  void init() {
    mpfr_custom_init(limbs, precision);
    mpfr_custom_init_set(num, MPFR_NAN_KIND, 0, precision, limbs);
  }
};

// The result of `op` on `a` and `b`, rounded to 64 bits.
template <int (*op)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)>
inline extended mpfr_apply(const extended& a, const extended& b) {
  extended r(0);
  op(r.num, a.num, b.num, MPFR_RNDN);
  return r;
}

inline extended operator+(const extended& a, const extended& b) {
  return mpfr_apply<mpfr_add>(a, b);
}
inline extended operator-(const extended& a, const extended& b) {
  return mpfr_apply<mpfr_sub>(a, b);
}
inline extended operator*(const extended& a, const extended& b) {
  return mpfr_apply<mpfr_mul>(a, b);
}
inline extended operator/(const extended& a, const extended& b) {
  return mpfr_apply<mpfr_div>(a, b);
}
inline bool operator<(const extended& a, const extended& b) {
  return mpfr_less_p(a.num, b.num) != 0;
}
inline bool operator<=(const extended& a, const extended& b) {
  return mpfr_lessequal_p(a.num, b.num) != 0;
}
inline bool operator>(const extended& a, const extended& b) {
  return mpfr_greater_p(a.num, b.num) != 0;
}
inline bool operator>=(const extended& a, const extended& b) {
  return mpfr_greaterequal_p(a.num, b.num) != 0;
}
inline bool operator==(const extended& a, const extended& b) {
  return mpfr_equal_p(a.num, b.num) != 0;
}

// `x` rounded to the nearest double (ties to even); see below for NaN.
double to_double(const extended& x);

#endif

// Every NaN that to_double() returns is the same one, the negative quiet
// NaN that x87 makes of an invalid operation (0 × inf, inf − inf), so that
// a figure that is not a number prints as "-nan" on every machine.

#endif  // LOANCOMPARE_COMPARISON_EXTENDED_H_
