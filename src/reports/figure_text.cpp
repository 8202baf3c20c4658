// Figures as text, formatted with std::to_chars, which gives printf's
// digits at a fraction of its cost, and money with two decimals by a
// conversion of its own that gives them at a fraction of that.
#include "reports/figure_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Appends `n` copies of `c`, or the `n` bytes at `text` when it is not
// null.
void append(report_text& out, const char* text, size_t n, char c = ' ') {
  if (out.spill.empty() && out.size + n < sizeof out.line) {
    char* at = out.line + out.size;
    if (text != nullptr) {
      std::memcpy(at, text, n);
    } else {
      std::memset(at, c, n);
    }
    out.size += n;
    out.line[out.size] = '\0';
    return;
  }
  if (out.spill.empty()) {
    out.spill.assign(out.line, out.size);
  }
  if (text != nullptr) {
    out.spill.append(text, n);
  } else {
    out.spill.append(n, c);
  }
}

// Appends `len` bytes at `text`, with blanks before or after them up to
// `width`.
void add_padded(report_text& out, const char* text, size_t len, int width,
                align side) {
  size_t fill = width > 0 && static_cast<size_t>(width) > len
                    ? static_cast<size_t>(width) - len
                    : 0;
  // Most figures are written without padding: no call for none.
  if (side == align::right && fill > 0) {
    append(out, nullptr, fill);
  }
  append(out, text, len);
  if (side == align::left && fill > 0) {
    append(out, nullptr, fill);
  }
}

// The cents of `x`, |x| below 2^53, as printf's "%.2f" rounds it: to the
// nearest cent of x's exact binary value, a tie to the even cent; without
// the sign. It is worked out in whole numbers, |x| = m / 2^shift with m
// below 2^53 and shift at least 0, so that 100 * m fits in 64 bits; m and
// shift are read from the double's bits.
uint64_t rounded_cents(double x) {
  uint64_t bits = std::bit_cast<uint64_t>(x);
  int biased = static_cast<int>(bits >> 52 & 0x7ff);
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  int shift = 1074;  // a subnormal: m / 2^1074
  if (biased != 0) {
    m |= uint64_t{1} << 52;
    shift = 1075 - biased;
  }
  uint64_t scaled = m * 100;
  // From a shift of 64 on, |x| * 100 is below 2^60 / 2^64: under half a
  // cent, which rounds to 0.
  uint64_t cents = 0;
  if (shift == 0) {
    cents = scaled;
  } else if (shift < 64) {
    cents = scaled >> shift;
    uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
    uint64_t half = uint64_t{1} << (shift - 1);
    cents += rest > half || (rest == half && (cents & 1) != 0);
  }
  return cents;
}

// Writes `negative` and `cents` as money at `text` ("-12.34") and returns
// the end.
char* written_cents(char* text, bool negative, uint64_t cents) {
  char* at = text;
  if (negative) {
    *at++ = '-';
  }
  at = std::to_chars(at, at + 24, cents / 100).ptr;
  *at++ = '.';
  *at++ = static_cast<char>('0' + cents % 100 / 10);
  *at++ = static_cast<char>('0' + cents % 10);
  return at;
}

// Writes `x` with two decimals at `text`, exactly as printf's "%.2f"
// writes it, and returns the end; or returns null for a figure that is
// not finite or is 2^53 or more in size, which std::to_chars writes. The
// money of every row goes through here, at a fraction of the general
// conversion's cost.
char* cents_text(char* text, double x) {
  if (!std::isfinite(x) || std::fabs(x) >= 0x1p53) {
    return nullptr;
  }
  return written_cents(text, std::signbit(x), rounded_cents(x));
}

}  // namespace

void add_text(report_text& out, const char* text) {
  add_padded(out, text, std::strlen(text), 0, align::left);
}

void add_fixed(report_text& out, double x, int decimals, int width,
               align side) {
  // Room for the longest fixed text of a double: a sign, 309 digits, the
  // point and the decimals. Infinities and NaNs come out as printf writes
  // them.
  char text[340];
  char* end = decimals == 2 ? cents_text(text, x) : nullptr;
  if (end == nullptr) {
    end = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed,
                        decimals)
              .ptr;
  }
  add_padded(out, text, static_cast<size_t>(end - text), width, side);
}

std::string percent_text(double rate) {
  report_text t;
  add_fixed(t, rate * 100, 4);
  add_text(t, " %");
  return t.c_str();
}

std::string short_percent_text(double rate) {
  double p = rate * 100;
  char text[64];
  std::to_chars_result r;
  if (std::isfinite(p) && std::fabs(p) < 1e15) {
    r = std::to_chars(text, text + sizeof text, p, std::chars_format::fixed, 4);
    while (r.ptr[-1] == '0') {
      --r.ptr;
    }
    if (r.ptr[-1] == '.') {
      --r.ptr;
    }
  } else {
    r = std::to_chars(text, text + sizeof text, p);
  }
  std::string out(text, r.ptr);
  return out == "-0" ? "0" : out;
}

std::string grouped_digits(std::string_view digits) {
  size_t point = digits.find('.');
  size_t whole = point == std::string_view::npos ? digits.size() : point;
  std::string out;
  for (size_t i = 0; i < whole; ++i) {
    if (i > 0 && (whole - i) % 3 == 0) {
      out += ',';
    }
    out += digits[i];
  }
  out.append(digits.substr(whole));
  return out;
}

std::string money_text(double v, bool cents) {
  if (!std::isfinite(v)) {
    return "not finite";
  }
  std::string out = v < 0 ? "-$" : "$";
  double size = std::fabs(v);
  char text[64];
  if (size < 1e15) {
    std::to_chars_result r = std::to_chars(text, text + sizeof text, size,
                                           std::chars_format::fixed, 2);
    std::string_view digits(text, static_cast<size_t>(r.ptr - text));
    if (!cents && digits.substr(digits.size() - 3) == ".00") {
      digits.remove_suffix(3);
    }
    out += grouped_digits(digits);
  } else {
    std::to_chars_result r = std::to_chars(text, text + sizeof text, size,
                                           std::chars_format::scientific, 6);
    std::string_view digits(text, static_cast<size_t>(r.ptr - text));
    size_t e = digits.find('e');
    std::string_view mantissa = digits.substr(0, e);
    while (mantissa.back() == '0') {
      mantissa.remove_suffix(1);
    }
    if (mantissa.back() == '.') {
      mantissa.remove_suffix(1);
    }
    out.append(mantissa);
    out.append(digits.substr(e));
  }
  return out;
}

std::string term_text(int months) {
  auto count = [](int n, const char* one, const char* many) {
    report_text t;
    add_whole(t, n);
    add_text(t, n == 1 ? one : many);
    return std::string(t.c_str());
  };
  std::string out = count(months, " month", " months");
  if (months >= 12) {
    out += " (" + count(months / 12, " year", " years");
    if (months % 12 != 0) {
      out += ' ' + count(months % 12, " month", " months");
    }
    out += ')';
  }
  return out;
}

bool shown_cents(double x, int64_t& cents) {
  // Doubles from 2^53 on are whole numbers, with no cents to round; the
  // largest taken, times 100, stays below 2^63.
  if (!std::isfinite(x) || std::fabs(x) >= 9.2e16) {
    return false;
  }
  uint64_t size = std::fabs(x) < 0x1p53
                      ? rounded_cents(x)
                      : static_cast<uint64_t>(std::fabs(x)) * 100;
  cents = std::signbit(x) ? -static_cast<int64_t>(size)
                          : static_cast<int64_t>(size);
  return true;
}

void add_cents(report_text& out, int64_t cents) {
  char text[32];
  uint64_t size = cents < 0 ? uint64_t{0} - static_cast<uint64_t>(cents)
                            : static_cast<uint64_t>(cents);
  *written_cents(text, cents < 0, size) = '\0';
  // Through add_text, which the rows call anyway: another caller of the
  // padding would cost every row its inlining.
  add_text(out, text);
}

void add_whole(report_text& out, int n, int width) {
  char text[16];
  std::to_chars_result r = std::to_chars(text, text + sizeof text, n);
  add_padded(out, text, static_cast<size_t>(r.ptr - text), width, align::right);
}
