// The two monthly payments and the plan of yearly ARM rises under the cap.
#ifndef LOANCOMPARE_COMPARISON_PAYMENTS_H_
#define LOANCOMPARE_COMPARISON_PAYMENTS_H_

#include "comparison/loan_terms.h"
#include "comparison/run_state.h"

// Sets `month` to the fixed payment and `month_arm` and `month_arm_p` to the
// first ARM payment: the loan over the annuity factor of the whole term.
void compute_payments(const loan_terms& terms, run_state& st);

// Counts, from `counting` (0 on entry), the whole rises of `jump` that fit
// between the starting rate and the cap, and leaves in `last_jump` what
// remains for one last partial rise, in percentage points. A tolerance of
// 4e-14 points lets a cap an exact number of steps away yield all of them.
// A step of zero or less plans no rise at all, and counting stops once it
// passes the number of year starts within the term, as later rises could
// never be reached.
void plan_rate_cap(const loan_terms& terms, run_state& st);

#endif  // LOANCOMPARE_COMPARISON_PAYMENTS_H_
