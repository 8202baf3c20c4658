// The arithmetic of figures as shown: decimal digits added and subtracted
// exactly, so that a sum or a difference is that of the printed figures,
// however large they are.
#include "reports/shown_figures.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "reports/figure_text.h"

namespace {

// A shown figure taken apart: its sign and its digits without the point,
// the last two being the cents.
struct decimal {
  bool negative = false;
  std::string digits;
};

decimal decimal_of(const std::string& text) {
  decimal d;
  d.negative = text[0] == '-';
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      d.digits += c;
    }
  }
  size_t lead = d.digits.find_first_not_of('0');
  d.digits = lead == std::string::npos ? "0" : d.digits.substr(lead);
  if (d.digits == "0") {
    d.negative = false;
  }
  return d;
}

decimal decimal_of(double x) {
  return decimal_of(shown_money(x));
}

// True when `text` is a finite figure, not "inf" or "nan".
bool finite_text(const std::string& text) {
  return text.find('n') == std::string::npos;
}

// The figure a shown text stands for, as a double.
double value_of(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

// How the sizes of two digit strings without leading zeros compare.
int compare_digits(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) {
    return a.size() < b.size() ? -1 : 1;
  }
  int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string add_digits(const std::string& a, const std::string& b) {
  std::string out;
  int carry = 0;
  for (size_t k = 0; k < a.size() || k < b.size() || carry != 0; ++k) {
    int s = carry;
    s += k < a.size() ? a[a.size() - 1 - k] - '0' : 0;
    s += k < b.size() ? b[b.size() - 1 - k] - '0' : 0;
    out.insert(out.begin(), static_cast<char>('0' + s % 10));
    carry = s / 10;
  }
  return out;
}

// a - b for a at least b.
std::string subtract_digits(const std::string& a, const std::string& b) {
  std::string out;
  int borrow = 0;
  for (size_t k = 0; k < a.size(); ++k) {
    int s = a[a.size() - 1 - k] - '0' - borrow;
    s -= k < b.size() ? b[b.size() - 1 - k] - '0' : 0;
    borrow = s < 0 ? 1 : 0;
    out.insert(out.begin(), static_cast<char>('0' + s + 10 * borrow));
  }
  size_t lead = out.find_first_not_of('0');
  return lead == std::string::npos ? "0" : out.substr(lead);
}

// a + b, exactly.
decimal add(const decimal& a, const decimal& b) {
  decimal out;
  if (a.negative == b.negative) {
    out.negative = a.negative;
    out.digits = add_digits(a.digits, b.digits);
  } else if (compare_digits(a.digits, b.digits) >= 0) {
    out.negative = a.negative;
    out.digits = subtract_digits(a.digits, b.digits);
  } else {
    out.negative = b.negative;
    out.digits = subtract_digits(b.digits, a.digits);
  }
  if (out.digits == "0") {
    out.negative = false;
  }
  return out;
}

std::string text_of(const decimal& d) {
  std::string digits = d.digits;
  if (digits.size() < 3) {
    digits.insert(0, 3 - digits.size(), '0');
  }
  digits.insert(digits.size() - 2, 1, '.');
  return (d.negative ? "-" : "") + digits;
}

}  // namespace

std::string shown_money(double x) {
  char text[340];
  std::to_chars_result r =
      std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 2);
  return std::string(text, r.ptr);
}

int compare_shown(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) {
    return 2;
  }
  if (std::isinf(a) || std::isinf(b)) {
    return a < b ? -1 : a > b ? 1 : 0;
  }
  // The shown cents, converted exactly, compare as the shown digits do;
  // only figures too large for 64-bit cents go to the decimal digits.
  int64_t ca = 0;
  int64_t cb = 0;
  if (shown_cents(a, ca) && shown_cents(b, cb)) {
    return ca < cb ? -1 : ca > cb ? 1 : 0;
  }
  decimal x = decimal_of(a);
  decimal y = decimal_of(b);
  if (x.negative != y.negative) {
    return x.negative ? -1 : 1;
  }
  int c = compare_digits(x.digits, y.digits);
  return x.negative ? -c : c;
}

std::string shown_sum(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) {
    return shown_money(a + b);
  }
  return shown_sum_of(shown_money(a), shown_money(b));
}

std::string shown_difference(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) {
    return shown_money(a - b);
  }
  return shown_difference_of(shown_money(a), shown_money(b));
}

bool shown_negative(const std::string& text) {
  return !text.empty() && text[0] == '-' &&
         text.find("nan") == std::string::npos &&
         text.find_first_of("123456789i") != std::string::npos;
}

std::string shown_size(const std::string& text) {
  return !text.empty() && text[0] == '-' ? text.substr(1) : text;
}

std::string shown_sum_of(const std::string& a, const std::string& b) {
  if (!finite_text(a) || !finite_text(b)) {
    return shown_money(value_of(a) + value_of(b));
  }
  return text_of(add(decimal_of(a), decimal_of(b)));
}

std::string shown_difference_of(const std::string& a, const std::string& b) {
  if (!finite_text(a) || !finite_text(b)) {
    return shown_money(value_of(a) - value_of(b));
  }
  decimal minus = decimal_of(b);
  minus.negative = !minus.negative && minus.digits != "0";
  return text_of(add(decimal_of(a), minus));
}
