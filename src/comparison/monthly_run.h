// The month-by-month comparison of the two loans: one month's figures at a
// time, for any pass over the term.
#ifndef LOANCOMPARE_COMPARISON_MONTHLY_RUN_H_
#define LOANCOMPARE_COMPARISON_MONTHLY_RUN_H_

#include <cstdint>

#include "comparison/loan_terms.h"
#include "comparison/rate_plan.h"
#include "comparison/run_state.h"

// What month `j` of a pass shows: where it stands in the term, the ARM rate
// and both payments in force in it, the interest paid so far under each
// loan, and what each loan stands at after the month's payment.
struct month_figures {
  int16_t j = 0;              // month of the term, from 1
  int16_t year = 0;           // its year, from 1
  int16_t month_of_year = 0;  // its place in that year, 1 to 12
  bool year_begins = false;   // the first month of a year (1, 13, 25, ...)
  // The ARM's rate changed in this month (rose, or, in a scenario that
  // lets it, fell), and its payment was worked out afresh.
  bool rose = false;
  double arm_i = 0.0;        // the ARM's yearly rate from this month on
  double month_arm = 0.0;    // the ARM payment from this month on
  double month = 0.0;        // the fixed payment
  double total_I_arm = 0.0;  // ARM interest, months 1 through `j`
  double total_I_fix = 0.0;  // fixed-loan interest, months 1 through `j`
  // The principal still owed after month `j`: the payment in force times
  // the annuity factor of the months left; 0 after the last month.
  double balance_arm = 0.0;
  double balance_fix = 0.0;
  // What each loan has cost by the end of month `j`, to a borrower who then
  // pays off the balance: the interest to date and the up-front costs, in
  // one exact sum rounded once, for drawing; what the outputs state is
  // made from the figures as shown instead.
  double cost_arm = 0.0;
  double cost_fix = 0.0;
};

// Starts a pass over the term, once the payments are known: puts the ARM's
// rate, payment and carry-over and the counters back at their start and
// follows the rates of `plan` (rate_plan.h: for the terms' schedule) at the
// ARM's adjustments. Every pass starts here, so that every pass on the same
// plan gives the same figures.
void start_pass(const loan_terms& terms, const rate_plan& plan, run_state& st);

// The same for the worst case, the rises of the rate-cap plan, planned
// afresh: the dialogue's pass.
void start_pass(const loan_terms& terms, run_state& st);

// The arithmetic of month `j`, the month after the one before in this pass
// (months run 1, 2, ... `length`): the fixed loan's interest to date, the
// ARM's adjustment, and the ARM's interest to date. Leaves them in `st` and
// returns the month's figures.
month_figures compute_month(const loan_terms& terms, run_state& st, int j);

// Sets `total_I_fix` to the fixed-loan interest paid in months 1 to `j`, the
// payments made less the principal they repaid, in closed form; returns the
// principal still owed after month `j`.
double fixed_interest_to_date(const loan_terms& terms, run_state& st);

// Sets `total_I_arm` to the ARM interest paid in months 1 to `j`: what was
// paid before the latest change of rate (`adder`) and the interest of the `i`
// months paid since then at the current rate and payment; returns the principal
// still owed after month `j`.
double arm_interest_to_date(const loan_terms& terms, run_state& st);

#endif  // LOANCOMPARE_COMPARISON_MONTHLY_RUN_H_
