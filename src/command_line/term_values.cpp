// Reading a term's number from its text, and the checks of a rate.
#include "command_line/term_values.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "command_line/number_text.h"

namespace {

// The fraction that the percentage `x` (1 <= x < 100) stands for: the
// fewest digits that read back as `x`, the point moved two places to the
// left, so that 1.1 gives 0.011 and 99.99 gives 0.9999 (the double nearest
// 1.1 divided by 100 would be written 0.011000000000000001).
std::string hundredth(double x) {
  char text[64];
  std::to_chars_result r =
      std::to_chars(text, text + sizeof text, x, std::chars_format::scientific);
  std::string_view written(text, static_cast<size_t>(r.ptr - text));
  size_t e = written.find('e');
  int exponent = 0;
  std::from_chars(written.data() + e + (written[e + 1] == '+' ? 2 : 1), r.ptr,
                  exponent);
  std::string digits;
  for (char c : written.substr(0, e)) {
    if (c != '.') {
      digits += c;
    }
  }
  // x / 100 is 0.d1d2... times 10 to the power exponent - 1, which is 0 or
  // -1 for x from 1 up to 100.
  return "0." + std::string(static_cast<size_t>(1 - exponent), '0') + digits;
}

// The smallest rate above 0 whose figures are sound. The annuity factor
// divides by r/12 but raises 1 + r/12 rounded to a double, which is off by
// up to 2^-53; the last month's interest is then r^2/144 less that error,
// negative for r/12 below 2^-26.5, a yearly 1.26e-7. The bound leaves room
// for the rounding of the factors themselves.
const double smallest_rate = 2e-7;

}  // namespace

bool read_number(const char* text, double& value, std::string& problem) {
  double v = 0;
  if (!read_number_text(text, v)) {
    problem = "is not a number";
    return false;
  }
  if (!std::isfinite(v)) {
    problem = "is not a finite number";
    return false;
  }
  // A zero of either sign is 0: "-0" is no negative rate.
  value = v == 0 ? 0.0 : v;
  return true;
}

typed_number typed(const char* text) {
  typed_number n;
  const char* p = text;
  n.negative = *p == '-';
  p += *p == '-' || *p == '+' ? 1 : 0;
  std::string all;
  long decimals = 0;
  bool after_point = false;
  for (; *p != '\0' && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') {
      after_point = true;
    } else {
      all += *p;
      decimals += after_point ? 1 : 0;
    }
  }
  long power = 0;
  if (*p != '\0') {
    ++p;
    bool down = *p == '-';
    p += *p == '-' || *p == '+' ? 1 : 0;
    for (; *p != '\0'; ++p) {
      power = power > 100000000 ? power : power * 10 + (*p - '0');
    }
    power = down ? -power : power;
  }
  size_t lead = all.find_first_not_of('0');
  if (lead == std::string::npos) {
    return n;
  }
  size_t last = all.find_last_not_of('0');
  n.digits = all.substr(lead, last + 1 - lead);
  n.exponent = static_cast<long>(all.size() - lead) - decimals + power;
  return n;
}

bool check_rate(const char* text, double value, std::string& problem,
                bool any_small) {
  typed_number n = typed(text);
  if (n.negative && !n.digits.empty()) {
    problem = "must be at least 0";
    return false;
  }
  if (value >= 1 && n.exponent <= 0) {
    // Typed below 1, but nearer 1 than the largest double below it.
    problem =
        "must be below 1, and is 1 as read: the highest rate is "
        "0.9999999999999999";
    return false;
  }
  if (value >= 1) {
    // A rate of 1 or more is a percentage typed as a whole number.
    std::string example =
        value < 100 ? "write " + hundredth(value) + " for " + text + " %"
                    : "write .07 for 7 %";
    problem = "must be below 1: rates are fractions, " + example;
    return false;
  }
  if (!any_small && !n.digits.empty() && value < smallest_rate) {
    problem =
        "must be 0 or at least 0.0000002: a smaller rate's interest is lost "
        "to rounding";
    return false;
  }
  return true;
}
