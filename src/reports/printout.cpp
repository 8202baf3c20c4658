// The printed job, put together in one place for every caller.
#include "reports/printout.h"

#include "reports/closing_page.h"
#include "reports/printer_report.h"

void printout_begin(report_stream& prn) {
  printer_column_header(prn);
}

void printout_month(const loan_terms& terms, const month_figures& f,
                    report_stream& prn) {
  if (f.year_begins) {
    printer_year_header(terms, f, prn);
  }
  printer_row(f, prn);
}

void printout_end(report_stream& prn) {
  closing_page(prn);
}

void printout(const loan_terms& terms, run_state& st, report_stream& prn) {
  printout_begin(prn);
  // The month counter is wider than the 16-bit `j` so that a term of 32767
  // months ends instead of wrapping around.
  for (int month = 1; month <= terms.length; ++month) {
    printout_month(terms, compute_month(terms, st, month), prn);
  }
  printout_end(prn);
}
