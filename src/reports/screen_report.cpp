#include "reports/screen_report.h"

void screen_totals_caption(screen& scr) {
  screen_write(scr, "Total I in the fixed plan | total I in the arm plan\n\n");
}

void screen_year_header(const loan_terms& terms, const run_state& st,
                        screen& scr) {
  screen_print(scr, "                               YEAR NUMBER %d\n\n",
               st.year);
  screen_print(scr,
               "      |Monthy ARM payment = $%-7.2f   | Fixed payment =   "
               "$%-7.2f         \n",
               st.month_arm, st.month);
  screen_print(scr,
               "      |Your ARM rate =      %4.4f %%.  | Your fixed rate = "
               "%4.4f %%.\n",
               st.arm_i * 100, terms.fix_i * 100);
  screen_write(scr,
               "      |                                |                    "
               "           \n");
  screen_write(scr,
               "      |Total accumulated interest lost | Total accumulated "
               "interest lost     \n");
  screen_write(scr,
               "Month |when using adjustable rate loan.| when using fixed "
               "rate loan.       \n");
  screen_write(scr,
               "_______________________________________________________________"
               "____________\n");
}

void screen_row(const run_state& st, screen& scr) {
  screen_print(scr, "%3d   | $ %-10.2f                   | $ %-10.2f\n", st.con,
               st.total_I_arm, st.total_I_fix);
}

bool paging_step(run_state& st, console& con) {
  st.year = static_cast<int16_t>(st.year + 1);
  st.w = static_cast<int16_t>(st.w + 1);
  discard_input(con.kbd);
  screen_write(con.scr, "press enter for more years, or enter E to exit.\n");
  scan_char(con.kbd, &st.fart);
  clrscr(con.scr);
  if (st.fart == 'e' || st.fart == 'E') {
    return false;
  }
  st.con = 1;
  return true;
}

bool print_prompt(run_state& st, console& con) {
  screen_write(con.scr,
               "Enter P to print out results, or press return to exit\n");
  scan_char(con.kbd, &st.again);
  return st.again == 'P' || st.again == 'p';
}
