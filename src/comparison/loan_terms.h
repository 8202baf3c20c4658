// loan_terms: the terms of both loans.
#ifndef LOANCOMPARE_COMPARISON_LOAN_TERMS_H_
#define LOANCOMPARE_COMPARISON_LOAN_TERMS_H_

#include <cstdint>
#include <optional>

// The terms shared by both loans. Rates are yearly decimal fractions (0.07 is
// 7 %). The first six are the ones the dialogue asks for, in that order; it
// checks none of them, and a field whose answer could not be read keeps its
// start value. The dialogue never sets the others, whose start values give
// the ARM the dialogue describes: a rise at most once a year from month 13
// on, every one limited by `jump`, and no up-front costs.
struct loan_terms {
  double loan = 0.0;     // amount borrowed, in dollars
  double fix_i = 0.0;    // yearly rate of the fixed-rate loan
  double arm_i_r = 0.0;  // yearly rate the ARM starts at
  double jump = 0.0;     // largest rise of the ARM rate at a later adjustment
  double maximum = 0.0;  // the cap: highest yearly rate the ARM may reach
  int16_t length = 0;    // term of both loans, in months
  // Months at the starting rate before the ARM first adjusts.
  int16_t initial_months = 12;
  // Months from one adjustment of the ARM to the next.
  int16_t interval = 12;
  // Largest rise at the first adjustment; `jump` when not given.
  std::optional<double> first_jump = std::nullopt;
  double fix_costs = 0.0;  // points and fees paid at the start, fixed loan
  double arm_costs = 0.0;  // points and fees paid at the start, ARM
};

#endif  // LOANCOMPARE_COMPARISON_LOAN_TERMS_H_
