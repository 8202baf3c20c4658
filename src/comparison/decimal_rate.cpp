// Decimal rates: read exactly, added, rounded and held in whole units.
#include "comparison/decimal_rate.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// 10^18 units are 1; a value of 9 or more in size is not taken, which keeps
// every sum of two rates within an int64.
constexpr int kUnitDigits = 18;
constexpr std::uint64_t kLimit =
    9 * static_cast<std::uint64_t>(decimal_rate_one);

}  // namespace

std::optional<decimal_rate> read_decimal_rate(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The significant digits, without leading zeros, and the power of ten of
  // the last of them.
  std::string digits;
  long exponent = 0;
  bool any_digit = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (is_digit(c)) {
      any_digit = true;
      if (point) {
        --exponent;
      }
      if (!digits.empty() || c != '0') {
        digits += c;
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any_digit) {
    return std::nullopt;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negative_exponent = text[i] == '-';
      ++i;
    }
    if (i == text.size() || !is_digit(text[i])) {
      return std::nullopt;
    }
    long e = 0;
    for (; i < text.size() && is_digit(text[i]); ++i) {
      // Past a few thousand the value is 0 or far too large either way.
      if (e < 100000) {
        e = e * 10 + (text[i] - '0');
      }
    }
    exponent += negative_exponent ? -e : e;
  }
  if (i != text.size()) {
    return std::nullopt;
  }
  if (digits.empty()) {
    return decimal_rate{0};
  }
  // Trailing zeros only move the power of ten.
  while (digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  long shift = exponent + kUnitDigits;  // the units' power of ten
  if (shift < 0 || static_cast<long>(digits.size()) + shift > kUnitDigits + 1) {
    return std::nullopt;
  }
  std::uint64_t units = 0;
  for (char c : digits) {
    units = units * 10 + static_cast<std::uint64_t>(c - '0');
  }
  for (long k = 0; k < shift; ++k) {
    if (units > kLimit / 10) {
      return std::nullopt;
    }
    units *= 10;
  }
  if (units >= kLimit) {
    return std::nullopt;
  }
  std::int64_t value = static_cast<std::int64_t>(units);
  return decimal_rate{negative ? -value : value};
}

double to_double(decimal_rate r) {
  // The units written out with their power of ten, read back the way a
  // double is read from text: correctly rounded, whatever the locale.
  char text[48];
  std::to_chars_result end = std::to_chars(text, text + 28, r.units);
  const char suffix[] = "e-18";
  std::string_view tail(suffix);
  for (char c : tail) {
    *end.ptr++ = c;
  }
  double value = 0;
  std::from_chars(text, end.ptr, value);
  return value;
}

decimal_rate round_to_step(decimal_rate r, decimal_rate step,
                           rate_rounding how) {
  if (how == rate_rounding::none || step.units <= 0) {
    return r;
  }
  std::int64_t s = step.units;
  // The multiple at or below, and what lies above it (0 <= rest < s).
  std::int64_t q = r.units / s;
  std::int64_t rest = r.units % s;
  if (rest < 0) {
    rest += s;
    --q;
  }
  std::int64_t below = q * s;
  if (rest == 0) {
    return {below};
  }
  switch (how) {
    case rate_rounding::up:
      return {below + s};
    case rate_rounding::down:
      return {below};
    case rate_rounding::nearest:
    default:
      return {rest >= s - rest ? below + s : below};
  }
}

decimal_rate held_within(decimal_rate r, decimal_rate low, decimal_rate high) {
  if (r < low) {
    return low;
  }
  if (r > high) {
    return high;
  }
  return r;
}

std::optional<decimal_rate> decimal_of(double x) {
  if (!(x > -9 && x < 9)) {
    return std::nullopt;
  }
  char text[64];
  std::to_chars_result r = std::to_chars(text, text + sizeof text, x);
  std::optional<decimal_rate> shortest =
      read_decimal_rate(std::string_view(text, r.ptr));
  if (shortest) {
    return shortest;
  }
  r = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 18);
  return read_decimal_rate(std::string_view(text, r.ptr));
}
