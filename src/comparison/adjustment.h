// The ARM's adjustment: a rise of its rate and the re-amortisation of its
// payment.
#ifndef LOANCOMPARE_COMPARISON_ADJUSTMENT_H_
#define LOANCOMPARE_COMPARISON_ADJUSTMENT_H_

#include "comparison/arm_schedule.h"
#include "comparison/loan_terms.h"
#include "comparison/run_state.h"

// Runs in every month `st.j`, before the month's ARM interest. In a month in
// which the ARM adjusts on the terms' schedule `s` it takes the plan's next
// rise: a whole step while the plan has whole rises left, then, at the next
// adjustment, the partial rise of `last_jump` points when that is above
// 1e-13; other adjustments change nothing. Returns whether a rise was taken.
// A rise works out the principal still owed at the old rate and payment,
// raises the rate, spreads that principal over the months left of the term
// at the new rate, and freezes the ARM interest paid so far in `adder`.
bool adjust_arm(const loan_terms& terms, const arm_schedule& s, run_state& st);

#endif  // LOANCOMPARE_COMPARISON_ADJUSTMENT_H_
