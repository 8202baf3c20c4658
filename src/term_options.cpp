// The terms' rows, and the readers that check each value's range.
#include "term_options.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "console/keyboard.h"

namespace {

// The number `text` is, read as the dialogue reads an answer: a sign,
// digits with at most one point, an exponent. False unless all of `text`
// is one finite number.
bool read_number(const char* text, double& value, std::string& problem) {
  double v = 0;
  keyboard kb;
  keyboard_on_memory(kb, text, std::strlen(text));
  char rest;
  bool number = text[0] != '\0' &&
                std::strchr(" \t\n\v\f\r", text[0]) == nullptr &&
                scan_double(kb, &v) && !scan_char(kb, &rest);
  if (!number) {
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

// `x` in the fewest digits that read back as `x`: 0.07, 0.045.
std::string shortest(double x) {
  char text[64];
  std::to_chars_result r = std::to_chars(text, text + sizeof text, x);
  return std::string(text, r.ptr);
}

// The amount borrowed: a finite number above 0.
bool read_amount(const char* text, loan_terms& terms, std::string& problem) {
  if (!read_number(text, terms.loan, problem)) {
    return false;
  }
  if (!(terms.loan > 0)) {
    problem = "must be above 0";
    return false;
  }
  return true;
}

// A rate, a step or a cap into `field`: a fraction from 0 up to, not
// including, 1.
template <double loan_terms::*field>
bool read_rate(const char* text, loan_terms& terms, std::string& problem) {
  double& value = terms.*field;
  if (!read_number(text, value, problem)) {
    return false;
  }
  if (value < 0) {
    problem = "must be at least 0";
    return false;
  }
  if (value >= 1) {
    // A rate of 1 or more is a percentage typed as a whole number.
    std::string example =
        value < 100 ? "write " + shortest(value / 100) + " for " + text + " %"
                    : "write .07 for 7 %";
    problem = "must be below 1: rates are fractions, " + example;
    return false;
  }
  return true;
}

// The term: a whole number of months from 1 to 32767.
bool read_months(const char* text, loan_terms& terms, std::string& problem) {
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
  terms.length = static_cast<int16_t>(value);
  return true;
}

const term_option rows[] = {
    {"amount", 'a', "AMOUNT", "the amount borrowed, above 0 (90000)", true,
     read_amount},
    {"fixed-rate", 'f', "RATE", "the fixed-rate loan's rate (.07)", true,
     read_rate<&loan_terms::fix_i>},
    {"arm-rate", 'r', "RATE", "the rate the ARM starts at (.045)", true,
     read_rate<&loan_terms::arm_i_r>},
    {"step", 's', "STEP", "the largest rise of the ARM rate a year (.01)", true,
     read_rate<&loan_terms::jump>},
    {"cap", 'c', "CAP", "the highest rate the ARM may reach (.095)", true,
     read_rate<&loan_terms::maximum>},
    {"months", 'm', "MONTHS", "the term of both loans, 1 to 32767 months (360)",
     true, read_months},
};

}  // namespace

std::span<const term_option> term_options() {
  return rows;
}
