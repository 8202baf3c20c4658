// The printed comparison table.
#include "reports/printer_report.h"

#include "reports/figure_text.h"

// The bars stand in columns 7 and 40, where printer_row() puts its own, so the spacing of the two
// has to change together.
void printer_column_header(report_stream& prn) {
  report_write(prn, "      |                                |          \n");
  report_write(prn,
               "      |Total accumulated interest lost | Total accumulated "
               "interest lost  \n");
  report_write(prn,
               "Month |when using adjustable rate loan.| when using fixed "
               "rate loan.   \n");
  report_write(prn,
               "_______________________________________________________________"
               "__________\n");
}

// Does not test `f.year_begins` itself: printout_month() does, and calls this ahead of that
// month's row. The fixed rate comes from the terms, the other figures from the month.
void printer_year_header(const loan_terms& terms, const month_figures& f,
                         report_stream& prn) {
  report_text text;
  add_text(text, "                                YEAR NUMBER ");
  add_whole(text, f.year);
  add_text(text, "\n        Your ARM rate is ");
  // Rates are held as fractions, so 0.0525 is written as 5.2500.
  add_fixed(text, f.arm_i * 100, 4, 4);
  add_text(text, " %         Your fixed rate is ");
  add_fixed(text, terms.fix_i * 100, 4, 4);
  add_text(text, " %\n        Your ARM payment is $");
  add_fixed(text, f.month_arm, 2, 7);
  add_text(text, "      Your Fixed payment is $");
  add_fixed(text, f.month, 2, 7);
  add_text(text, "\n");
  report_write(prn, text.c_str());
}

void printer_row(const month_figures& f, report_stream& prn) {
  report_text text;
  add_whole(text, f.month_of_year, 3);
  add_text(text, "   | $");
  // The ARM's total goes under the left title: " $", 10 characters of figure and 20 blanks fill
  // the 32 between the bars.
  add_fixed(text, f.total_I_arm, 2, 10, align::left);
  add_text(text, "                    | $");
  add_fixed(text, f.total_I_fix, 2, 10, align::left);
  add_text(text, "\n");
  report_write(prn, text.c_str());
}
