// The screen's pages and prompts.
#include "reports/screen_report.h"

#include "reports/figure_text.h"

void screen_totals_caption(screen& scr) {
  screen_write(scr, "Total I in the fixed plan | total I in the arm plan\n\n");
}

void screen_year_header(const loan_terms& terms, const month_figures& f,
                        screen& scr) {
  report_text text;
  add_text(text, "                               YEAR NUMBER ");
  add_whole(text, f.year);
  add_text(text, "\n\n      |Monthy ARM payment = $");
  add_fixed(text, f.month_arm, 2, 7, align::left);
  add_text(text, "   | Fixed payment =   $");
  add_fixed(text, f.month, 2, 7, align::left);
  add_text(text, "         \n      |Your ARM rate =      ");
  add_fixed(text, f.arm_i * 100, 4, 4);
  add_text(text, " %.  | Your fixed rate = ");
  add_fixed(text, terms.fix_i * 100, 4, 4);
  add_text(text,
           " %.\n"
           "      |                                |                    "
           "           \n"
           "      |Total accumulated interest lost | Total accumulated "
           "interest lost     \n"
           "Month |when using adjustable rate loan.| when using fixed "
           "rate loan.       \n"
           "_______________________________________________________________"
           "____________\n");
  screen_write(scr, text.c_str());
}

void screen_row(const month_figures& f, screen& scr) {
  report_text text;
  add_whole(text, f.month_of_year, 3);
  add_text(text, "   | $ ");
  add_fixed(text, f.total_I_arm, 2, 10, align::left);
  add_text(text, "                   | $ ");
  add_fixed(text, f.total_I_fix, 2, 10, align::left);
  add_text(text, "\n");
  screen_write(scr, text.c_str());
}

bool paging_step(prompt_replies& replies, console& con) {
  discard_input(con.kbd);
  screen_write(con.scr, "press enter for more years, or enter E to exit.\n");
  scan_char(con.kbd, &replies.fart);
  clrscr(con.scr);
  return replies.fart != 'e' && replies.fart != 'E';
}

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

bool print_prompt(prompt_replies& replies, console& con) {
  screen_write(con.scr,
               "Enter P to print out results, or press return to exit\n");
  scan_char(con.kbd, &replies.again);
  return replies.again == 'P' || replies.again == 'p';
}
