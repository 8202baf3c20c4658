// The terms of the example session, its answers as typed, and a helper
// that runs the monthly arithmetic on them.
#ifndef LOANCOMPARE_TESTS_EXAMPLE_TERMS_H_
#define LOANCOMPARE_TESTS_EXAMPLE_TERMS_H_

#include <cstdio>
#include <string>
#include <vector>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "comparison/payments.h"
#include "comparison/run_state.h"

// 90000 over 360 months, fixed at 7 %, ARM from 4.5 % by 1 point a year up
// to 9.5 %.
inline loan_terms example_terms() {
  loan_terms t;
  t.loan = 90000;
  t.fix_i = 0.07;
  t.arm_i_r = 0.045;
  t.jump = 0.01;
  t.maximum = 0.095;
  t.length = 360;
  return t;
}

// The same terms as a user types them: the answers to the five questions
// about the loan, then those and the term of 360 months.
inline const std::string example_loan_answers = "90000\n.07\n.045\n.01\n.095\n";
inline const std::string example_answers = example_loan_answers + "360\n";

// The run state after months 1 to `last` of a pass over `terms`.
inline run_state after_month(const loan_terms& terms, int last) {
  run_state st;
  compute_payments(terms, st);
  start_pass(terms, st);
  for (int m = 1; m <= last; ++m) {
    compute_month(terms, st, m);
  }
  return st;
}

// The figures of every month of one pass over `terms`.
inline std::vector<month_figures> every_month(const loan_terms& terms) {
  run_state st;
  compute_payments(terms, st);
  start_pass(terms, st);
  std::vector<month_figures> months;
  for (int m = 1; m <= terms.length; ++m) {
    months.push_back(compute_month(terms, st, m));
  }
  return months;
}

// `value` with `decimals` decimals, as the reports print it.
inline std::string fixed(double value, int decimals = 2) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

#endif  // LOANCOMPARE_TESTS_EXAMPLE_TERMS_H_
