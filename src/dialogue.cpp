/*
 * Takes one run from the loan questions to the printout. One loan_terms and one run_state serve
 * both the screen pass and the printer pass, and stopping at a prompt or failing to open the job
 * still returns 0.
 */
#include "dialogue.h"

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "comparison/payments.h"
#include "comparison/run_state.h"
#include "reports/closing_page.h"
#include "reports/printer_report.h"
#include "reports/screen_report.h"

int run_dialogue(console& con) {
  loan_terms terms;
  run_state st;
  enter_terms(terms, con);
  compute_payments(terms, st);
  screen_totals_caption(con.scr);
  plan_rate_cap(terms, st);
  prepare_screen_pass(terms, st);
  clrscr(con.scr);
  if (!screen_pass(terms, st, con)) {
    return 0;
  }
  if (!print_prompt(st, con)) {
    return 0;
  }
  // The printer pass walks the same terms from the start, so the counters and the rate cap are set
  // up again.
  st.counting = 0;
  st.year = 0;
  plan_rate_cap(terms, st);
  discard_input(con.kbd);
  if (!report_open(st.prn, con.printer)) {
    // Nothing can be printed without a job, so the run ends here.
    screen_write(con.scr,
                 "could not get into your printer, path way interruption\n");
    return 0;
  }
  printer_column_header(st.prn);
  prepare_printer_pass(terms, st);
  printer_pass(terms, st);
  closing_page(st, con);
  return 0;
}
