// Report text with figures in it, digit for digit as printf's fixed and
// decimal conversions write them in the C locale.
#ifndef LOANCOMPARE_REPORTS_FIGURE_TEXT_H_
#define LOANCOMPARE_REPORTS_FIGURE_TEXT_H_

#include <cstddef>
#include <string>

// Which side of its field a figure stands on when it is shorter.
enum class align { left, right };

// Text being put together, one line of a report: it grows to hold
// whatever is appended, so that no line is ever cut, however wide its
// figures (a double in full is over 300 digits).
struct report_text {
  std::string text;
  const char* c_str() const { return text.c_str(); }
};

// Appends `text` as it stands.
void add_text(report_text& out, const char* text);

// Appends `x` with `decimals` decimals (at most 20), padded with blanks to
// at least `width` characters: ("%-10.2f" is add_fixed(out, x, 2, 10,
// align::left)). An infinity is "inf" or "-inf", a NaN "nan" or "-nan", as
// printf writes them, padded alike; nothing is ever cut.
void add_fixed(report_text& out, double x, int decimals, int width = 0,
               align side = align::right);

// Appends the whole number `n`, right-aligned in at least `width`
// characters ("%3d").
void add_whole(report_text& out, int n, int width = 0);

// The term in months, with years and months after it from a year on:
// "360 months (30 years)", "13 months (1 year 1 month)", "1 month".
std::string term_text(int months);

#endif  // LOANCOMPARE_REPORTS_FIGURE_TEXT_H_
