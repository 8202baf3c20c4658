// Every working value of the comparison besides the entered terms.
#ifndef LOANCOMPARE_COMPARISON_RUN_STATE_H_
#define LOANCOMPARE_COMPARISON_RUN_STATE_H_

#include <cstdint>

#include "comparison/power.h"
#include "console/printer.h"

// The one record of the run's working values: payments, the current ARM
// rate, the interest totals, what the ARM carries over from before its
// latest rise, the rate-cap plan, the counters of both passes, the two
// prompt replies and the print job. Every field starts at the value the
// program starts with.
struct run_state {
  double month = 0.0;        // fixed monthly payment
  double month_arm = 0.0;    // current ARM monthly payment
  double month_arm_p = 0.0;  // first ARM payment, kept for the printer pass
  double arm_i = 0.0;        // current yearly ARM rate
  double total_I_fix = 0.0;  // fixed-loan interest, month 1 through `j`
  double total_I_arm = 0.0;  // ARM interest, month 1 through `j`
  double out_prin = 0.0;     // ARM principal owed at the latest rise
  double adder = 0.0;        // ARM interest paid before the latest rise
  double last_jump = 0.0;    // partial rise left after the whole ones, points
  int16_t counting = 0;      // whole rises in the plan
  int16_t c = 1;             // ordinal of the next whole rise
  int16_t p = 0;             // rises applied so far in this pass
  int16_t i = 0;             // months paid at the current ARM payment
  int16_t w = 0;             // year boundaries passed (places the partial rise)
  int16_t j = 0;             // current month, from 1
  int16_t leng = 1;          // term of the month loop, a copy of `length`
  int16_t con = 0;           // row number within the year, screen pass
  int16_t mon = 1;           // row number within the year, printer pass
  int16_t year = 0;          // year number shown in the year headers
  char fart = 'w';           // reply at the paging prompt
  char again = 'r';          // reply at the print prompt
  report_stream prn;         // the print job
  // What the powers of each loan's annuity factors leave for the next
  // month's: they only save work.
  power_memo fix_powers;
  power_memo arm_powers;
};

#endif  // LOANCOMPARE_COMPARISON_RUN_STATE_H_
