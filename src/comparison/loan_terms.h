// loan_terms: the six loan terms the user gives.
#ifndef LOANCOMPARE_COMPARISON_LOAN_TERMS_H_
#define LOANCOMPARE_COMPARISON_LOAN_TERMS_H_

#include <cstdint>

// The terms shared by both loans, in the order they are asked for. Rates are
// yearly decimal fractions (0.07 is 7 %). The dialogue checks none of them:
// a field whose answer could not be read keeps its start value.
struct loan_terms {
  double loan = 0.0;     // amount borrowed, in dollars
  double fix_i = 0.0;    // yearly rate of the fixed-rate loan
  double arm_i_r = 0.0;  // yearly rate the ARM starts at
  double jump = 0.0;     // largest yearly rise of the ARM rate
  double maximum = 0.0;  // the cap: highest yearly rate the ARM may reach
  int16_t length = 0;    // term of both loans, in months
};

#endif  // LOANCOMPARE_COMPARISON_LOAN_TERMS_H_
