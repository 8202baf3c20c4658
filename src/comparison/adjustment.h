// The yearly rise of the ARM rate and the re-amortisation of its payment.
#ifndef LOANCOMPARE_COMPARISON_ADJUSTMENT_H_
#define LOANCOMPARE_COMPARISON_ADJUSTMENT_H_

#include "comparison/loan_terms.h"
#include "comparison/run_state.h"

// True for the first month of every year after the first: 13, 25, 37, ...
bool is_year_start(int j);

// Runs in every month `st.j`, before the month's ARM interest. At a year
// start it takes the next whole rise of `jump` while the plan has one left,
// or, one year after the last whole rise (when `w`, the years completed,
// is `counting` + 1), the partial rise of `last_jump` points when that is
// above 1e-13. Returns whether a rise was taken. A rise works out the
// principal still owed at the old rate and payment, raises the rate,
// spreads that principal over the months left of the term at the new rate,
// and freezes the ARM interest paid so far in `adder`.
bool annual_adjustment(const loan_terms& terms, run_state& st);

#endif  // LOANCOMPARE_COMPARISON_ADJUSTMENT_H_
