// The course of the dialogue, from the first question to the end of the
// printout.
#include "dialogue/dialogue.h"

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "comparison/payments.h"
#include "comparison/run_state.h"
#include "dialogue/prompts.h"
#include "dialogue/screen_pass.h"
#include "dialogue/terms_entry.h"
#include "reports/printout.h"
#include "reports/screen_report.h"

int run_dialogue(console& con) {
  loan_terms terms;
  run_state st;
  prompt_replies replies;
  enter_terms(terms, con);
  compute_payments(terms, st);
  screen_totals_caption(con.scr);
  start_pass(terms, st);
  clrscr(con.scr);
  if (!screen_pass(terms, st, replies, con)) {
    return 0;
  }
  if (!print_prompt(replies, con)) {
    return 0;
  }
  start_pass(terms, st);
  discard_input(con.kbd);
  report_stream prn;
  if (!report_open(prn, con.printer)) {
    // Nothing can be printed without a job, so the run ends here.
    screen_write(con.scr,
                 "could not get into your printer, path way interruption\n");
    return 0;
  }
  printout(terms, st, prn);
  if (report_close(prn) != 0) {
    screen_write(con.scr, "\n\n\n Output to the printer did not close. \n");
  }
  return 0;
}
