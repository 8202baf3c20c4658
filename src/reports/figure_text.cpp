// Figures as text, formatted with std::to_chars, which gives printf's
// digits at a fraction of its cost; money with two decimals, rates with
// four and whole counts by a conversion of their own in whole numbers,
// written two digits at a time, at a fraction of that.
#include "reports/figure_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "reports/figure_digits.h"

namespace {

using namespace figure_digits;

// Appends the `n` bytes at `text` to a line that has outgrown `line`, or
// would with them: the line moves to `spill` and grows there.
void append_spilled(report_text& out, const char* text, size_t n) {
  if (out.spill.empty()) {
    out.spill.assign(out.line, out.size);
  }
  out.spill.append(text, n);
}

// Appends `len` bytes at `text`, with blanks before or after them up to
// `width`. A line that stays in `line` takes them in one go, the blanks
// written in place. A figure's digits are copied as a block of a fixed
// size (`wide` bytes, as many as its buffer always holds), which costs a
// few moves rather than a call; what lies past `len` is written over next
// or left past the end. Inlined into each conversion, whose widths and
// blocks are then known where they are used.
[[gnu::always_inline]] inline void add_padded(report_text& out,
                                              const char* text, size_t len,
                                              int width, align side,
                                              size_t wide = 0) {
  size_t fill = width > 0 && static_cast<size_t>(width) > len
                    ? static_cast<size_t>(width) - len
                    : 0;
  size_t n = len + fill;
  size_t room = len <= wide ? wide : len;
  if (out.spill.empty() && out.size + fill + room < sizeof out.line) {
    char* at = out.line + out.size;
    if (side == align::right) {
      for (size_t i = 0; i < fill; ++i) {
        *at++ = ' ';
      }
    }
    if (len <= wide) {
      std::memcpy(at, text, figure_block);
    } else {
      std::memcpy(at, text, len);
    }
    at += len;
    if (side == align::left) {
      for (size_t i = 0; i < fill; ++i) {
        *at++ = ' ';
      }
    }
    *at = '\0';
    out.size += n;
    return;
  }
  const std::string blanks(fill, ' ');
  if (side == align::right) {
    append_spilled(out, blanks.data(), fill);
  }
  append_spilled(out, text, len);
  if (side == align::left) {
    append_spilled(out, blanks.data(), fill);
  }
}

// Writes `negative` and `cents` as money for people at `text`
// ("-1,234.56") and returns the end: the digits of written_cents(), a comma
// before each group of three whole digits. The whole dollars are written
// from their end, three digits and a comma at a time.
char* written_grouped_cents(char* text, bool negative, uint64_t cents) {
  char* at = text;
  if (negative) {
    *at++ = '-';
  }
  uint64_t whole = cents / 100;
  int digits = digit_count(whole);
  char* end = at + digits + (digits - 1) / 3;
  *end = '.';
  std::memcpy(end + 1, digit_pairs + 2 * (cents - whole * 100), 2);
  // Groups of three, in 32-bit arithmetic once the rest is below 2^32 (a
  // division by 1000 there is a multiplication and a shift).
  while (whole > 0xffffffffu) {
    uint64_t rest = whole / 1000;
    uint32_t group = static_cast<uint32_t>(whole - rest * 1000);
    end -= 3;
    end[0] = static_cast<char>('0' + group / 100);
    std::memcpy(end + 1, digit_pairs + 2 * (group % 100), 2);
    *--end = ',';
    whole = rest;
  }
  uint32_t small = static_cast<uint32_t>(whole);
  while (small >= 1000) {
    uint32_t rest = small / 1000;
    uint32_t group = small - rest * 1000;
    end -= 3;
    end[0] = static_cast<char>('0' + group / 100);
    std::memcpy(end + 1, digit_pairs + 2 * (group % 100), 2);
    *--end = ',';
    small = rest;
  }
  put_digits(end, small);
  return at + digits + (digits - 1) / 3 + 3;
}

// Copies `len` bytes of a figure at `from` (a sign, digits, decimals; or
// text without digits) to `to` with its whole digits grouped in threes,
// and returns the end.
char* grouped_copy(char* to, const char* from, size_t len) {
  size_t start = len > 0 && from[0] == '-' ? 1 : 0;
  size_t whole = start;
  while (whole < len && from[whole] >= '0' && from[whole] <= '9') {
    ++whole;
  }
  std::memcpy(to, from, start);
  char* at = to + start;
  for (size_t i = start; i < whole; ++i) {
    if (i > start && (whole - i) % 3 == 0) {
      *at++ = ',';
    }
    *at++ = from[i];
  }
  std::memcpy(at, from + whole, len - whole);
  return at + (len - whole);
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

void add_text(report_text& out, const char* text, size_t len) {
  add_padded(out, text, len, 0, align::left);
}

void add_fixed(report_text& out, double x, int decimals, int width,
               align side) {
  // Room for the longest fixed text of a double: a sign, 309 digits, the
  // point and the decimals. Infinities and NaNs come out as printf writes
  // them.
  char text[340];
  char* end = nullptr;
  if (decimals == 2) {
    end = cents_text(text, x);
  } else if (decimals == 4 && std::isfinite(x) && std::fabs(x) < 0x1p49) {
    // Rates in percent: the same exact rounding in whole numbers.
    end = written_ten_thousandths(text, std::signbit(x),
                                  rounded_ten_thousandths(x));
  }
  if (end == nullptr) {
    end = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed,
                        decimals)
              .ptr;
  }
  add_padded(out, text, static_cast<size_t>(end - text), width, side,
             figure_block);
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

void add_cents_spilled(report_text& out, int64_t cents) {
  char text[figure_block];
  uint64_t size = cents < 0 ? uint64_t{0} - static_cast<uint64_t>(cents)
                            : static_cast<uint64_t>(cents);
  char* end = written_cents(text, cents < 0, size);
  // Never more than the block (17 digits, a sign, a point and the cents):
  // said, so that no copy of more is made where the padding is inlined.
  add_padded(out, text, std::min(static_cast<size_t>(end - text), figure_block),
             0, align::left, figure_block);
}

void add_grouped_cents(report_text& out, int64_t cents) {
  uint64_t size = cents < 0 ? uint64_t{0} - static_cast<uint64_t>(cents)
                            : static_cast<uint64_t>(cents);
  // At most 30 bytes: a sign, 17 digits, 5 commas, the point and the cents.
  if (out.spill.empty() && out.size + figure_block < sizeof out.line) {
    char* end = written_grouped_cents(out.line + out.size, cents < 0, size);
    *end = '\0';
    out.size = static_cast<size_t>(end - out.line);
    return;
  }
  char text[figure_block];
  char* end = written_grouped_cents(text, cents < 0, size);
  add_text(out, text, static_cast<size_t>(end - text));
}

void add_grouped_money(report_text& out, double x, int width, align side) {
  // A double in full has 309 whole digits, and a comma each three of them.
  char text[460];
  char* end;
  if (std::isfinite(x) && std::fabs(x) < 0x1p53) {
    end = written_grouped_cents(text, std::signbit(x), rounded_cents(x));
  } else {
    char plain[340];
    char* plain_end = std::to_chars(plain, plain + sizeof plain, x,
                                    std::chars_format::fixed, 2)
                          .ptr;
    end = grouped_copy(text, plain, static_cast<size_t>(plain_end - plain));
  }
  add_padded(out, text, static_cast<size_t>(end - text), width, side);
}

std::string grouped_money_text(double x, int width) {
  report_text t;
  add_grouped_money(t, x, width);
  return std::string(t.view());
}

std::string grouped_shown(std::string_view shown) {
  std::string out(shown.size() + shown.size() / 3 + 1, ' ');
  char* end = grouped_copy(out.data(), shown.data(), shown.size());
  out.resize(static_cast<size_t>(end - out.data()));
  return out;
}

void add_padded_whole(report_text& out, int n, int width) {
  char text[figure_block];
  char* at = text;
  uint64_t size = static_cast<uint64_t>(n);
  if (n < 0) {
    *at++ = '-';
    size = uint64_t{0} - size;  // |n|, 2^31 for the lowest int too
  }
  char* end = written_digits(at, size);
  // Never more than the block (a sign and 10 digits): said, so that no
  // copy of more is made where the padding is inlined.
  add_padded(out, text, std::min(static_cast<size_t>(end - text), figure_block),
             width, align::right, figure_block);
}
