// run_state: the working values of the month-by-month arithmetic.
#ifndef LOANCOMPARE_COMPARISON_RUN_STATE_H_
#define LOANCOMPARE_COMPARISON_RUN_STATE_H_

#include <cstdint>

#include "comparison/power.h"
#include "comparison/rate_plan.h"

// Every working value of the comparison besides the entered terms: the
// payments, the current ARM rate, the interest totals, what the ARM carries
// over from before its latest change of rate, the rate-cap plan, the plan
// of rates the pass follows and the counters of a pass. Every field starts
// at the value the program starts with; start_pass() puts the ARM and the
// counters back for each pass. Where the ARM adjusts follows from the month
// and the schedule (arm_schedule.h), its rate there from the plan; the
// months of a pass are those of the term.
struct run_state {
  double month = 0.0;        // fixed monthly payment
  double month_arm = 0.0;    // current ARM monthly payment
  double month_arm_p = 0.0;  // first ARM payment, each pass starts from it
  double arm_i = 0.0;        // current yearly ARM rate
  double total_I_fix = 0.0;  // fixed-loan interest, month 1 through `j`
  double total_I_arm = 0.0;  // ARM interest, month 1 through `j`
  double out_prin = 0.0;     // ARM principal owed at the latest change
  double adder = 0.0;        // ARM interest paid before the latest change
  double last_jump = 0.0;    // partial rise left after the whole ones, points
  int16_t counting = 0;      // whole rises in the rate-cap plan
  int16_t p = 0;             // changes of rate so far in this pass
  int16_t i = 0;             // months paid at the current ARM payment
  int16_t j = 0;             // current month, from 1
  // Months paid before the ARM payment in force began: 0, else the months
  // before the latest change of rate.
  int16_t plan_began = 0;
  rate_plan plan;  // the ARM's rate at each adjustment in this pass
  // What each loan's annuity factors keep of their powers, the latest ones
  // and the one carried to the next month: they only save work.
  power_cache fix_powers;
  power_cache arm_powers;
};

#endif  // LOANCOMPARE_COMPARISON_RUN_STATE_H_
