// Figures written into report text, digit for digit as printf's fixed and
// decimal conversions write them in the C locale.
#ifndef LOANCOMPARE_REPORTS_FIGURE_TEXT_H_
#define LOANCOMPARE_REPORTS_FIGURE_TEXT_H_

#include <string>

// Which side of its field a figure stands on when it is shorter.
enum class align { left, right };

// Appends `x` with `decimals` decimals, padded with blanks to at least
// `width` characters ("%-10.2f" is fixed_figure(out, x, 2, 10,
// align::left)). An infinity is "inf" or "-inf", a NaN "nan" or "-nan", as
// printf writes them, padded alike; nothing is ever cut.
void fixed_figure(std::string& out, double x, int decimals, int width = 0,
                  align side = align::right);

// Appends the whole number `n`, right-aligned in at least `width`
// characters ("%3d").
void whole_figure(std::string& out, int n, int width = 0);

#endif  // LOANCOMPARE_REPORTS_FIGURE_TEXT_H_
