// Report text with figures in it, digit for digit as printf's fixed and
// decimal conversions write them in the C locale.
#ifndef LOANCOMPARE_REPORTS_FIGURE_TEXT_H_
#define LOANCOMPARE_REPORTS_FIGURE_TEXT_H_

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "reports/figure_digits.h"

// Which side of its field a figure stands on when it is shorter.
enum class align { left, right };

// Text being put together, one line of a report: it grows to hold
// whatever is appended, so that no line is ever cut, however wide its
// figures (a double in full is over 300 digits). An ordinary line stays in
// `line`, so that the month's rows cost no allocation (the longest, a JSON
// month with both costs to date, has some 280 bytes); a longer one moves
// to `spill` and goes on growing there.
struct report_text {
  char line[512];   // the first `size` bytes, then a NUL, once written
  size_t size = 0;  // bytes in `line`, while `spill` is empty
  std::string spill;
  const char* c_str() const {
    return !spill.empty() ? spill.c_str() : size > 0 ? line : "";
  }
  std::string_view view() const {
    return spill.empty() ? std::string_view(line, size) : spill;
  }
};

// Appends the `len` bytes at `text` as they stand.
void add_text(report_text& out, const char* text, size_t len);

// The bytes of a short text or a figure copied as one block: every
// buffer a figure is written in holds at least these.
constexpr size_t figure_block = 32;

// Appends the first `len` bytes (at most figure_block) of the block
// `text`, which holds figure_block bytes: a piece of text of a known
// block, such as a key, copied in a few moves rather than by a call.
inline void add_block(report_text& out, const char* text, size_t len) {
  if (out.spill.empty() && out.size + figure_block < sizeof out.line) {
    std::memcpy(out.line + out.size, text, figure_block);
    out.size += len;
    out.line[out.size] = '\0';
  } else {
    add_text(out, text, len);
  }
}

// Appends `text` as it stands. Inline, so that a line that stays in `line`
// takes it in one copy, and the length of a literal is known where it is
// written rather than counted each time.
inline void add_text(report_text& out, std::string_view text) {
  if (out.spill.empty() && out.size + text.size() < sizeof out.line) {
    std::memcpy(out.line + out.size, text.data(), text.size());
    out.size += text.size();
    out.line[out.size] = '\0';
  } else {
    add_text(out, text.data(), text.size());
  }
}
inline void add_text(report_text& out, const char* text) {
  add_text(out, std::string_view(text));
}

// Appends `x` with `decimals` decimals (at most 20), padded with blanks to
// at least `width` characters: ("%-10.2f" is add_fixed(out, x, 2, 10,
// align::left)). An infinity is "inf" or "-inf", a NaN "nan" or "-nan", as
// printf writes them, padded alike; nothing is ever cut.
void add_fixed(report_text& out, double x, int decimals, int width = 0,
               align side = align::right);

// The cents `x` shows with two decimals, as add_fixed() writes it ("-0.00"
// is 0 cents): true and `cents` set when `x` is finite and its cents fit
// in 64 bits (below 9.2e16 in size), else false. Inline, as every month's
// money is converted here.
inline bool shown_cents(double x, int64_t& cents) {
  // Doubles from 2^53 on are whole numbers, with no cents to round; the
  // largest taken, times 100, stays below 2^63.
  double size = x < 0 ? -x : x;
  if (!(size < 9.2e16)) {  // NaNs and infinities too
    return false;
  }
  uint64_t c = size < 0x1p53 ? figure_digits::rounded_cents(x)
                             : static_cast<uint64_t>(size) * 100;
  cents = std::signbit(x) ? -static_cast<int64_t>(c) : static_cast<int64_t>(c);
  return true;
}

// add_cents() of a line that has outgrown `line`, or would with the figure.
void add_cents_spilled(report_text& out, int64_t cents);

// Appends `cents` as money with two decimals ("1234.50", "-0.01"). Inline,
// as every month's money is written here: a line that stays in `line` takes
// the digits where they stand.
inline void add_cents(report_text& out, int64_t cents) {
  if (out.spill.empty() && out.size + figure_block < sizeof out.line) {
    uint64_t size = cents < 0 ? uint64_t{0} - static_cast<uint64_t>(cents)
                              : static_cast<uint64_t>(cents);
    char* end =
        figure_digits::written_cents(out.line + out.size, cents < 0, size);
    *end = '\0';
    out.size = static_cast<size_t>(end - out.line);
  } else {
    add_cents_spilled(out, cents);
  }
}

// Appends `cents` as money for people: two decimals and a comma between
// each group of three digits before the point ("1,234.50", "-0.01"), the
// cents add_cents() writes.
void add_grouped_cents(report_text& out, int64_t cents);

// add_fixed(out, x, 2, width, side) with its digits grouped as
// add_grouped_cents() groups them: the same cents and sign ("-0.00" stays),
// "inf" and "nan" as they are.
void add_grouped_money(report_text& out, double x, int width = 0,
                       align side = align::right);

// add_grouped_money() of a figure alone, as a string.
std::string grouped_money_text(double x, int width = 0);

// A figure already written with two decimals ("-1234.50", "inf"), with its
// digits before the point grouped ("-1,234.50"); text without digits stays.
std::string grouped_shown(std::string_view shown);

// add_whole() with a width, or of a line that has outgrown `line`.
void add_padded_whole(report_text& out, int n, int width);

// Appends the whole number `n`, right-aligned in at least `width`
// characters ("%3d"). Inline, as every month's counts are written here.
inline void add_whole(report_text& out, int n, int width = 0) {
  if (width <= 0 && out.spill.empty() &&
      out.size + figure_block < sizeof out.line) {
    char* at = out.line + out.size;
    uint64_t size = static_cast<uint64_t>(n);
    if (n < 0) {
      *at++ = '-';
      size = uint64_t{0} - size;  // |n|, 2^31 for the lowest int too
    }
    char* end = figure_digits::written_digits(at, size);
    *end = '\0';
    out.size = static_cast<size_t>(end - out.line);
  } else {
    add_padded_whole(out, n, width);
  }
}

// add_fixed() and add_whole() of a figure alone, as a string. Defined here,
// so that the conversions keep their callers in figure_text.cpp alone, as
// they are inlined there.
inline std::string fixed_text(double x, int decimals, int width = 0) {
  report_text t;
  add_fixed(t, x, decimals, width);
  return t.c_str();
}
inline std::string whole_text(int n) {
  report_text t;
  add_whole(t, n);
  return t.c_str();
}

// A yearly rate (a fraction) in percent as the screen writes it, with 4
// decimals and the sign: 0.045 is "4.5000 %".
std::string percent_text(double rate);

// A yearly rate in percent with at most 4 decimals and no trailing zeros,
// for running text: 0.045 is "4.5", 0.1 is "10", -0 is "0". A rate of 1e15
// percent or more, an infinity or a NaN is written as std::to_chars writes
// it at its shortest ("1e+20", "inf").
std::string short_percent_text(double rate);

// `digits` (decimal digits, possibly with a '.' and decimals after it)
// with a comma between each group of three digits before the point:
// "1234567.5" is "1,234,567.5".
std::string grouped_digits(std::string_view digits);

// A sum of money with its dollar sign and commas: "$164,576.22",
// "-$12.50"; with `cents` false, whole dollars without them ("$90,000").
// From 1e15 on it is scientific with at most 7 digits, trailing zeros
// dropped ("$2.5e+253"); an infinity or a NaN is "not finite".
std::string money_text(double v, bool cents = true);

// The term in months, with years and months after it from a year on:
// "360 months (30 years)", "13 months (1 year 1 month)", "1 month".
std::string term_text(int months);

#endif  // LOANCOMPARE_REPORTS_FIGURE_TEXT_H_
