// The screen's pages.
#include "reports/screen_report.h"

#include "reports/figure_text.h"

void screen_totals_caption(screen& scr) {
  screen_write(scr, "Total I in the fixed plan | total I in the arm plan\n\n");
}

// Ends with the column titles, so they are repeated for each year, while the printout has them
// once, from printer_column_header(). The block is gathered in `text` and written in one call.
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
  // A fraction made a percentage: 0.0525 gives 5.2500.
  add_fixed(text, f.arm_i * 100, 4, 4);
  add_text(text, " %.  | Your fixed rate = ");
  add_fixed(text, terms.fix_i * 100, 4, 4);
  // The bars of these titles, in columns 7 and 40, fix the spacing that screen_row() has to keep.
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
  // A blank follows the dollar sign here, unlike in printer_row(), so 19 blanks, not 20, come
  // after the figure: 3 + 10 + 19 is again 32.
  add_fixed(text, f.total_I_arm, 2, 10, align::left);
  add_text(text, "                   | $ ");
  add_fixed(text, f.total_I_fix, 2, 10, align::left);
  add_text(text, "\n");
  screen_write(scr, text.c_str());
}
