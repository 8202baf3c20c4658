// The terms' rows, and the readers that check each value's range.
#include "command_line/term_options.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "command_line/number_text.h"
#include "reports/figure_text.h"

namespace {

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

// The decimal number `text` stands for before it is rounded to a double, as
// far as a message needs it: its sign, and its digits 0.D times 10^E.
// `text` is a number as read_number() reads it.
struct typed_number {
  bool negative = false;
  std::string digits;  // D, without leading or trailing zeros; empty for 0
  long exponent = 0;   // E
};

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

// Whether `x` shows as 0.00 where money is written with two decimals.
bool shows_no_cent(double x) {
  report_text shown;
  add_fixed(shown, std::fabs(x), 2);
  return shown.view() == "0.00";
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

// The amount borrowed: above 0 and at most largest_sum.
bool read_amount(const char* text, command_request& req, std::string& problem) {
  return read_number(text, req.terms.loan, problem) &&
         check_sum(text, req.terms.loan, false, problem);
}

// Checks a rate, a step or a cap: 0, or a fraction from smallest_rate up
// to, not including, 1.
bool check_rate(const char* text, double value, std::string& problem) {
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
  if (!n.digits.empty() && value < smallest_rate) {
    problem =
        "must be 0 or at least 0.0000002: a smaller rate's interest is lost "
        "to rounding";
    return false;
  }
  return true;
}

// A rate, a step or a cap into `field`.
template <double loan_terms::*field>
bool read_rate(const char* text, command_request& req, std::string& problem) {
  double& value = req.terms.*field;
  return read_number(text, value, problem) && check_rate(text, value, problem);
}

// The largest rise at the first adjustment: a rate.
bool read_first_step(const char* text, command_request& req,
                     std::string& problem) {
  double step = 0;
  if (!read_number(text, step, problem) || !check_rate(text, step, problem)) {
    return false;
  }
  req.terms.first_jump = step;
  return true;
}

// Up-front costs into `field`: 0, or from half a cent to largest_sum.
template <double loan_terms::*field>
bool read_cost(const char* text, command_request& req, std::string& problem) {
  double& value = req.terms.*field;
  return read_number(text, value, problem) &&
         check_sum(text, value, true, problem);
}

// A whole number of months from 1 to 32767.
bool read_month_count(const char* text, int16_t& months, std::string& problem) {
  const char* p = text[0] == '+' ? text + 1 : text;
  long value = 0;
  bool digits = *p != '\0';
  for (; *p != '\0' && digits; ++p) {
    digits = *p >= '0' && *p <= '9';
    value = value > 32767 ? value : value * 10 + (*p - '0');
  }
  if (!digits || value < 1 || value > 32767) {
    problem = "is not a whole number of months from 1 to 32767";
    return false;
  }
  months = static_cast<int16_t>(value);
  return true;
}

// The term.
bool read_months(const char* text, command_request& req, std::string& problem) {
  return read_month_count(text, req.terms.length, problem);
}

// Months of the ARM's schedule into `field`: a whole number from 1 to the
// term, whose end schedule_within_term() checks.
template <int16_t loan_terms::*field>
bool read_schedule(const char* text, command_request& req,
                   std::string& problem) {
  if (!read_month_count(text, req.terms.*field, problem)) {
    problem = "is not a whole number of months from 1 to the term";
    return false;
  }
  return true;
}

template <int16_t loan_terms::*field>
bool schedule_within_term(const command_request& req, std::string& value) {
  if (req.terms.*field > req.terms.length) {
    value = std::to_string(req.terms.*field);
    return false;
  }
  return true;
}

// The horizon: months "12,60,84", each a whole number from 1 to 32767,
// added to the request's list.
bool read_horizon(const char* text, command_request& req,
                  std::string& problem) {
  std::string all = text;
  size_t at = 0;
  for (;;) {
    size_t end = all.find(',', at);
    std::string one =
        all.substr(at, end == std::string::npos ? std::string::npos : end - at);
    int16_t m = 0;
    if (!read_month_count(one.c_str(), m, problem)) {
      problem =
          "is not a list of whole numbers of months, each from 1 to "
          "the term";
      return false;
    }
    req.horizon.push_back(m);
    if (end == std::string::npos) {
      return true;
    }
    at = end + 1;
  }
}

bool horizon_within_term(const command_request& req, std::string& value) {
  for (int m : req.horizon) {
    if (m > req.terms.length) {
      value = std::to_string(m);
      return false;
    }
  }
  return true;
}

// The ledgers by name, and each name's ledger.
const char* const ledgers[] = {"exact", "cents", nullptr};
const ledger_kind ledger_named[] = {ledger_kind::exact, ledger_kind::cents};
static_assert(std::size(ledgers) == std::size(ledger_named) + 1);

// The ledger the figures follow, by its name.
bool read_ledger(const char* text, command_request& req, std::string& problem) {
  for (size_t k = 0; ledgers[k] != nullptr; ++k) {
    if (std::string_view(text) == ledgers[k]) {
      req.ledger = ledger_named[k];
      return true;
    }
  }
  problem = "is not exact or cents";
  return false;
}

// clang-format off
const term_option rows[] = {
    {"amount", 'a', "AMOUNT",
     "the amount borrowed, from 0.005 to 1e13 (90000)",
     true, read_amount, nullptr},
    {"fixed-rate", 'f', "RATE",
     "the fixed-rate loan's rate (.07)",
     true, read_rate<&loan_terms::fix_i>, nullptr},
    {"arm-rate", 'r', "RATE",
     "the rate the ARM starts at (.045)",
     true, read_rate<&loan_terms::arm_i_r>, nullptr},
    {"step", 's', "STEP",
     "the largest rise of the ARM rate a year (.01)",
     true, read_rate<&loan_terms::jump>, nullptr},
    {"cap", 'c', "CAP",
     "the highest rate the ARM may reach (.095)",
     true, read_rate<&loan_terms::maximum>, nullptr},
    {"months", 'm', "MONTHS",
     "the term of both loans, 1 to 32767 months (360)",
     true, read_months, nullptr},
    {"initial-months", 0, "N",
     "months at the starting rate before the first\n"
     "adjustment, 1 to the term (12)",
     false, read_schedule<&loan_terms::initial_months>,
     schedule_within_term<&loan_terms::initial_months>},
    {"adjust-every", 0, "N",
     "months between later adjustments, 1 to the term (12)",
     false, read_schedule<&loan_terms::interval>,
     schedule_within_term<&loan_terms::interval>},
    {"first-step", 0, "STEP",
     "the largest rise at the first adjustment (--step)",
     false, read_first_step, nullptr},
    {"fixed-costs", 0, "AMOUNT",
     "points and fees paid at the start for the fixed\n"
     "loan, 0 or from 0.005 to 1e13 (0)",
     false, read_cost<&loan_terms::fix_costs>, nullptr},
    {"arm-costs", 0, "AMOUNT",
     "the same for the ARM (0)",
     false, read_cost<&loan_terms::arm_costs>, nullptr},
    {"horizon", 0, "MONTHS[,MONTHS...]",
     "months after which to compare the loans\n"
     "as if sold or refinanced, each 1 to the term",
     false, read_horizon, horizon_within_term},
    {"ledger", 0, "LEDGER",
     "exact, every figure as worked out, or cents, each\n"
     "loan as a servicer keeps it, in whole cents (exact)",
     false, read_ledger, nullptr, ledgers},
};
// clang-format on

}  // namespace

std::span<const term_option> term_options() {
  return rows;
}
