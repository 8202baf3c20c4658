// The two monthly payments and the plan of the ARM's rises under the cap.
#ifndef LOANCOMPARE_COMPARISON_PAYMENTS_H_
#define LOANCOMPARE_COMPARISON_PAYMENTS_H_

#include "comparison/loan_terms.h"
#include "comparison/run_state.h"

// Sets `month` to the fixed payment and `month_arm` and `month_arm_p` to the
// first ARM payment: the loan over the annuity factor of the whole term.
void compute_payments(const loan_terms& terms, run_state& st);

// Counts, from `counting` (0 on entry), the whole rises that fit between
// the starting rate and the cap on the ARM's schedule, and leaves in
// `last_jump` the room left for one last partial rise, in percentage
// points. The whole rises fall on consecutive adjustments from the first
// rising one: the first step there if that is the first adjustment, the
// later step at the others. A step fits while it is at most the room plus a
// tolerance of 4e-14 points, which lets a cap an exact number of steps away
// yield all of them. A later step not above 0 leaves no room for a partial
// rise, and counting stops at the last adjustment within the term, as later
// rises could never be reached.
void plan_rate_cap(const loan_terms& terms, run_state& st);

#endif  // LOANCOMPARE_COMPARISON_PAYMENTS_H_
