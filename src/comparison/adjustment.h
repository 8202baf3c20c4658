// The ARM's adjustment: a change of its rate and the re-amortisation of its
// payment.
#ifndef LOANCOMPARE_COMPARISON_ADJUSTMENT_H_
#define LOANCOMPARE_COMPARISON_ADJUSTMENT_H_

#include "comparison/arm_schedule.h"
#include "comparison/loan_terms.h"
#include "comparison/run_state.h"

// Runs in every month `st.j`, before the month's ARM interest. In a month in
// which the ARM adjusts on the terms' schedule `s`, takes the rate the pass's
// plan (`st.plan`) gives that adjustment where the plan says it changes
// there; other months, and adjustments that leave the rate as it is, change
// nothing. Returns whether the rate changed. A change, up or down, works out
// the principal still owed from the payment in force and the old rate, sets
// the new rate, spreads that principal over the months left of the term at
// the new rate, and freezes the ARM interest paid so far in `adder`.
bool adjust_arm(const loan_terms& terms, const arm_schedule& s, run_state& st);

#endif  // LOANCOMPARE_COMPARISON_ADJUSTMENT_H_
