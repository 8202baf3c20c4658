// The lines of the printed table: the column header, a year's header and a
// month's row.
#ifndef LOANCOMPARE_REPORTS_PRINTER_REPORT_H_
#define LOANCOMPARE_REPORTS_PRINTER_REPORT_H_

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "console/printer.h"

// The four lines that head the whole printout.
void printer_column_header(report_stream& prn);

// The three lines that head the year that month `f` begins: its number, both
// rates and both payments in force from its first month.
void printer_year_header(const loan_terms& terms, const month_figures& f,
                         report_stream& prn);

// The row of month `f`: its number within the year and both interest totals.
void printer_row(const month_figures& f, report_stream& prn);

#endif  // LOANCOMPARE_REPORTS_PRINTER_REPORT_H_
