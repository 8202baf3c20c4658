// The screen pass: the month loop, its pages and their breaks.
#include "dialogue/screen_pass.h"

#include "comparison/monthly_run.h"
#include "reports/screen_report.h"

bool screen_pass(const loan_terms& terms, run_state& st,
                 prompt_replies& replies, console& con) {
  // The month counter is wider than the 16-bit `j` so that a term of 32767
  // months ends instead of wrapping around.
  for (int month = 1; month <= terms.length; ++month) {
    month_figures f = compute_month(terms, st, month);
    if (f.year_begins) {
      if (month != 1 && !paging_step(replies, con)) {
        return false;
      }
      screen_year_header(terms, f, con.scr);
    }
    screen_row(f, con.scr);
  }
  return true;
}
