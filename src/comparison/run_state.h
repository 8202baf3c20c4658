// run_state: the working values of the month-by-month arithmetic.
#ifndef LOANCOMPARE_COMPARISON_RUN_STATE_H_
#define LOANCOMPARE_COMPARISON_RUN_STATE_H_

#include <cstdint>

#include "comparison/power.h"

// Every working value of the comparison besides the entered terms: the
// payments, the current ARM rate, the interest totals, what the ARM carries
// over from before its latest rise, the rate-cap plan and the counters of a
// pass. Every field starts at the value the program starts with;
// start_pass() puts the ARM and the counters back for each pass. Where the
// ARM adjusts, and so which rise comes next, follows from the month and the
// schedule (arm_schedule.h); the months of a pass are those of the term.
struct run_state {
  double month = 0.0;        // fixed monthly payment
  double month_arm = 0.0;    // current ARM monthly payment
  double month_arm_p = 0.0;  // first ARM payment, each pass starts from it
  double arm_i = 0.0;        // current yearly ARM rate
  double total_I_fix = 0.0;  // fixed-loan interest, month 1 through `j`
  double total_I_arm = 0.0;  // ARM interest, month 1 through `j`
  double out_prin = 0.0;     // ARM principal owed at the latest rise
  double adder = 0.0;        // ARM interest paid before the latest rise
  double last_jump = 0.0;    // partial rise left after the whole ones, points
  int16_t counting = 0;      // whole rises in the plan
  int16_t p = 0;             // rises applied so far in this pass
  int16_t i = 0;             // months paid at the current ARM payment
  int16_t j = 0;             // current month, from 1
  // What each loan's annuity factors keep of their powers, the latest ones
  // and the one carried to the next month: they only save work.
  power_cache fix_powers;
  power_cache arm_powers;
};

#endif  // LOANCOMPARE_COMPARISON_RUN_STATE_H_
