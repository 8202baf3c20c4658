// Reading a number from text without a keyboard, with std::from_chars,
// which rounds correctly as strtod does but knows no locale.
#include "command_line/number_text.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The number of digits of `text` from `at` on.
size_t digits_at(std::string_view text, size_t at) {
  size_t n = 0;
  while (at + n < text.size() && is_digit(text[at + n])) {
    ++n;
  }
  return n;
}

// Whether the number `text` (of the form read_number_text() takes, without
// its sign) is at least 1 in size: the power of ten of its first nonzero
// digit, with the exponent, is 0 or more. Used only for a number too large
// or too small for a double, so there is such a digit.
bool at_least_one(std::string_view text) {
  size_t e = text.find_first_of("eE");
  std::string_view digits = text.substr(0, e);
  size_t point = digits.find('.');
  size_t first = digits.find_first_not_of("0.");
  // The power of ten of the first nonzero digit, before the exponent; 64
  // bits wide on every machine, where a long may have 32.
  long long place =
      point == std::string_view::npos || first < point
          ? static_cast<long long>(
                (point == std::string_view::npos ? digits.size() : point) -
                first) -
                1
          : -static_cast<long long>(first - point);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    size_t at = e + 1;
    bool down = text[at] == '-';
    at += text[at] == '-' || text[at] == '+' ? 1 : 0;
    // Past a billion the exponent's size alone decides.
    for (; at < text.size(); ++at) {
      exponent =
          exponent > 1000000000 ? exponent : exponent * 10 + (text[at] - '0');
    }
    exponent = down ? -exponent : exponent;
  }
  return place + exponent >= 0;
}

}  // namespace

bool read_number_text(std::string_view text, double& value) {
  size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  size_t start = at;
  size_t digits = digits_at(text, at);
  at += digits;
  if (at < text.size() && text[at] == '.') {
    size_t after = digits_at(text, at + 1);
    digits += after;
    at += 1 + after;
  }
  if (digits == 0) {
    return false;
  }
  // An exponent counts only when digits follow the "e" and its sign; an
  // "e" without them is text after the number.
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    size_t sign =
        at + 1 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-')
            ? 1
            : 0;
    size_t power = digits_at(text, at + 1 + sign);
    if (power != 0) {
      at += 1 + sign + power;
    }
  }
  if (at != text.size()) {
    return false;
  }
  std::string_view number = text.substr(start);
  double v = 0;
  std::from_chars_result r =
      std::from_chars(number.data(), number.data() + number.size(), v,
                      std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large gives an infinity, too small a zero, as strtod does.
    v = at_least_one(number) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (r.ec != std::errc() || r.ptr != number.data() + number.size()) {
    return false;
  }
  value = negative ? -v : v;
  return true;
}
