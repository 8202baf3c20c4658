// The month-by-month comparison of the two loans, on the screen and on the
// printer.
#ifndef LOANCOMPARE_COMPARISON_MONTHLY_RUN_H_
#define LOANCOMPARE_COMPARISON_MONTHLY_RUN_H_

#include "comparison/adjustment.h"
#include "comparison/loan_terms.h"
#include "comparison/run_state.h"
#include "console/console.h"

// Sets `total_I_fix` to the fixed-loan interest paid in months 1 to `j`:
// the payments made less the principal they repaid, in closed form.
void fixed_interest_to_date(const loan_terms& terms, run_state& st);

// Sets `total_I_arm` to the ARM interest paid in months 1 to `j`: what was
// paid before the latest rise (`adder`) and the interest of the `i` months
// paid since then at the current rate and payment.
void arm_interest_to_date(const loan_terms& terms, run_state& st);

// The arithmetic of month `j`: both interest totals, with the annual
// adjustment in between.
void compute_month(const loan_terms& terms, run_state& st, pass_kind pass);

// Walks months 1 to `leng`, showing a year per screen page with a paging
// prompt between pages. Returns false when the user ends the program at a
// paging prompt.
bool screen_pass(const loan_terms& terms, run_state& st, console& con);

// Puts the ARM and the counters back at their start for a second pass.
void prepare_printer_pass(const loan_terms& terms, run_state& st);

// Walks months 1 to `leng` again, writing a year header at every year start
// and a row for every month to the open print job `st.prn`.
void printer_pass(const loan_terms& terms, run_state& st);

#endif  // LOANCOMPARE_COMPARISON_MONTHLY_RUN_H_
