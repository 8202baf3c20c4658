// The ranges of the terms' values, and the number reader they share.
#include "command_line/term_ranges.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "command_line/number_text.h"
#include "command_line/written_forms.h"
#include "reports/figure_text.h"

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

// The largest amount and up-front costs: ten trillion. With it every
// figure is finite, and every total at rates below 1 over 32767 months
// (less than a twelfth of the amount a month in interest) stays far below
// 2^63 cents.
const double largest_sum = 1e13;

// The smallest rate above 0 whose figures are sound. The annuity factor
// divides by r/12 but raises 1 + r/12 rounded to a double, which is off by
// up to 2^-53; the last month's interest is then r^2/144 less that error,
// negative for r/12 below 2^-26.5, a yearly 1.26e-7. The bound leaves room
// for the rounding of the factors themselves.
const double smallest_rate = 2e-7;

// Whether `x` shows as 0.00 where money is written with two decimals.
bool shows_no_cent(double x) {
  report_text shown;
  add_fixed(shown, std::fabs(x), 2);
  return shown.view() == "0.00";
}
}  // namespace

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

// The number `text` is, read as the dialogue reads an answer: a sign,
// digits with at most one point, an exponent. False unless all of `text`
// is one finite number.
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

// Checks an amount (`zero_allowed` false) or a cost, `value` as read from
// `text`: not below 0, at most largest_sum, and shown as more than 0.00
// unless it is 0, which only a cost may be.
bool check_sum(const char* text, double value, bool zero_allowed,
               std::string& problem) {
  typed_number n = typed(text);
  bool zero = n.digits.empty();
  if (n.negative && !zero) {
    problem = zero_allowed ? "must be at least 0" : "must be above 0";
    return false;
  }
  if (zero && !zero_allowed) {
    problem = "must be above 0";
    return false;
  }
  if (!zero && shows_no_cent(value)) {
    problem = std::string(zero_allowed ? "must be 0 or at least 0.005"
                                       : "must be at least 0.005") +
              ": below half a cent it shows as 0.00";
    return false;
  }
  if (value > largest_sum) {
    problem = "must be at most 10000000000000 (ten trillion)";
    return false;
  }
  return true;
}

// Checks a rate, a step or a cap: 0, or a fraction from smallest_rate up
// to, not including, 1; with `any_small`, any fraction below 1.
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

bool read_fraction(const char* text, std::string& fraction, double& value,
                   std::string& problem, bool any_small) {
  std::optional<std::string> f = percent_as_fraction(text);
  if (!f) {
    problem =
        "is not a rate: write a fraction (.065) or a percent, digits with at "
        "most one point and a % (6.5%, .125%)";
    return false;
  }
  fraction = *f;
  if (!read_number(fraction.c_str(), value, problem)) {
    return false;
  }
  if (fraction != text && value >= 1) {
    problem = "must be below 100%";
    return false;
  }
  return check_rate(fraction.c_str(), value, problem, any_small);
}
