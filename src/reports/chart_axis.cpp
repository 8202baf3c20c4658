// Round axes and their tick labels, from decimal exponents and whole
// multiples, so that no tick value carries a binary rounding error.
#include "reports/chart_axis.h"

#include <charconv>
#include <cmath>

#include "reports/figure_text.h"

namespace {

// 10 to the power `e`, correctly rounded, the same on every machine.
double power_of_ten(int e) {
  char text[16] = "1e";
  std::to_chars_result r = std::to_chars(text + 2, text + sizeof text, e);
  double v = 1;
  std::from_chars(text, r.ptr, v);
  return v;
}

// The decimal exponent of `v` > 0: `e` with 10^e <= v < 10^(e+1), as its
// shortest decimal form gives it.
int decimal_exponent(double v) {
  char text[40];
  std::to_chars_result r =
      std::to_chars(text, text + sizeof text, v, std::chars_format::scientific);
  const char* e = text;
  while (*e != 'e') {
    ++e;
  }
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
  return exponent;
}

// The ticks of `a` from the multiple of its step at or below `lo` to the
// one at or above `hi`.
void cover(axis& a, double lo, double hi) {
  a.step = a.m * power_of_ten(a.e);
  a.first = static_cast<long long>(std::floor(snapped(lo / a.step)));
  a.last = static_cast<long long>(std::ceil(snapped(hi / a.step)));
}

// `n` in decimal digits, "-" before them when it is negative.
std::string whole_text(long long n) {
  char text[24];
  std::to_chars_result r = std::to_chars(text, text + sizeof text, n);
  return std::string(text, r.ptr);
}

}  // namespace

double snapped(double q) {
  double nearest = std::round(q);
  return std::fabs(q - nearest) < 1e-9 * (1 + std::fabs(q)) ? nearest : q;
}

axis round_axis(double lo, double hi, int most) {
  // No step below (hi - lo) / most can do; start from the least of the
  // steps at or above it.
  double raw = (hi - lo) / most;
  axis a;
  a.e = decimal_exponent(raw);
  double unit = power_of_ten(a.e);
  a.m = 10;
  for (int m : {1, 2, 5}) {
    if (m * unit >= raw * (1 - 1e-12)) {
      a.m = m;
      break;
    }
  }
  if (a.m == 10) {
    a.m = 1;
    a.e += 1;
  }
  for (cover(a, lo, hi); a.last - a.first > most; cover(a, lo, hi)) {
    if (a.m == 5) {
      a.m = 1;
      a.e += 1;
    } else {
      a.m = a.m == 1 ? 2 : 5;
    }
  }
  return a;
}

axis enclosing_axis(double lo, double hi, int most, bool floor_at_zero) {
  // Start from the round axis's step, which no enclosing one goes below.
  axis a = round_axis(lo, hi, most);
  for (;;) {
    a.step = a.m * power_of_ten(a.e);
    a.first = static_cast<long long>(std::ceil(snapped(lo / a.step))) - 1;
    a.last = static_cast<long long>(std::floor(snapped(hi / a.step))) + 1;
    if (floor_at_zero && lo >= 0 && a.first < 0) {
      a.first = 0;
    }
    if (a.last - a.first <= most) {
      return a;
    }
    if (a.m == 5) {
      a.m = 1;
      a.e += 1;
    } else {
      a.m = a.m == 1 ? 2 : 5;
    }
  }
}

tick_style dollar_style(const axis& a) {
  double top = std::fmax(std::fabs(a.lo()), std::fabs(a.hi()));
  tick_style t;
  t.dollars = true;
  if (top >= 1e6 && top < 1e15) {
    t.exponent = top >= 1e12 ? 12 : top >= 1e9 ? 9 : 6;
    t.suffix = top >= 1e12 ? "T" : top >= 1e9 ? "B" : "M";
  }
  t.scientific = top >= 1e15;
  return t;
}

std::string tick_text(const axis& a, long long k, const tick_style& t) {
  std::string out;
  long long n = k * a.m;
  if (n < 0) {
    out += '-';
  }
  if (t.dollars) {
    out += '$';
  }
  if (n == 0) {
    out += '0';
    out += t.dollars ? "" : t.suffix;
    return out;
  }
  std::string digits = whole_text(n < 0 ? -n : n);
  int e = a.e - t.exponent;
  int decimals = e < 0 ? -e : 0;
  if (t.dollars && t.exponent == 0 && decimals == 1) {
    decimals = 2;
  }
  int shift = e + decimals;  // zeros after the digits
  if (t.scientific || static_cast<int>(digits.size()) + shift - decimals > 15) {
    // d.ddd and the exponent, trailing zeros dropped.
    int exponent = static_cast<int>(digits.size()) - 1 + a.e;
    while (digits.size() > 1 && digits.back() == '0') {
      digits.pop_back();
    }
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'e';
    out += whole_text(exponent);
    return out;
  }
  digits.append(static_cast<size_t>(shift), '0');
  if (static_cast<int>(digits.size()) <= decimals) {
    digits.insert(0, static_cast<size_t>(decimals + 1) - digits.size(), '0');
  }
  if (decimals > 0) {
    digits.insert(digits.end() - decimals, '.');
  }
  out += t.dollars ? grouped_digits(digits) : digits;
  out += t.suffix;
  return out;
}
