// extended carried in the native x87 extended format (long double on x86).
// Include comparison/extended.h, which says what the type promises.
#ifndef LOANCOMPARE_COMPARISON_EXTENDED_X87_H_
#define LOANCOMPARE_COMPARISON_EXTENDED_X87_H_

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must have a 64-bit significand here");

// A number with a 64-bit significand: a long double.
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

// `x` rounded to the nearest double, ties to even; every NaN as the one
// negative quiet NaN.
inline double to_double(extended x) {
  double d = static_cast<double>(x.v);
  return std::isnan(d)
             ? std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0)
             : d;
}

#endif  // LOANCOMPARE_COMPARISON_EXTENDED_X87_H_
