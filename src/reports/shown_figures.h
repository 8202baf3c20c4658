// Money as the pages show it, to the cent, and the arithmetic of the
// shown figures: what a reader can check with the figures in front of
// them.
#ifndef LOANCOMPARE_REPORTS_SHOWN_FIGURES_H_
#define LOANCOMPARE_REPORTS_SHOWN_FIGURES_H_

#include <string>

// `x` with two decimals, as every page writes money ("1234.50", "-0.01",
// "inf", "-nan").
std::string shown_money(double x);

// How the shown forms of `a` and `b` compare: -1, 0 or 1 as a's is below,
// equal to or above b's; 2 when either is not a number. "-0.00" equals
// "0.00", and an infinity lies beyond every finite figure.
int compare_shown(double a, double b);

// True when `a` as shown is above `b` as shown.
inline bool shown_above(double a, double b) {
  return compare_shown(a, b) == 1;
}

// The sum and the difference of the shown forms of `a` and `b`, exact and
// written with two decimals; when either is not finite, the double sum or
// difference as shown ("inf", "-nan").
std::string shown_sum(double a, double b);
std::string shown_difference(double a, double b);

// The same of two figures already shown with two decimals ("12.50",
// "inf").
std::string shown_sum_of(const std::string& a, const std::string& b);
std::string shown_difference_of(const std::string& a, const std::string& b);

// True when `text` (a result of the functions above) is a finite figure
// below zero; "-0.00" is not.
bool shown_negative(const std::string& text);

// `text` without its minus sign.
std::string shown_size(const std::string& text);

#endif  // LOANCOMPARE_REPORTS_SHOWN_FIGURES_H_
