// extended carried in GNU MPFR at a precision of 64 bits, for machines whose
// long double is not x87's. Include comparison/extended.h, which says what
// the type promises.
#ifndef LOANCOMPARE_COMPARISON_EXTENDED_MPFR_H_
#define LOANCOMPARE_COMPARISON_EXTENDED_MPFR_H_

#include <mpfr.h>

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

// `x` rounded to the nearest double, ties to even; every NaN as the one
// negative quiet NaN.
double to_double(const extended& x);

#endif  // LOANCOMPARE_COMPARISON_EXTENDED_MPFR_H_
