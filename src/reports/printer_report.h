// What the comparison writes to the printer: a column header once, then a
// year header at every year start and a row for every month.
#ifndef LOANCOMPARE_REPORTS_PRINTER_REPORT_H_
#define LOANCOMPARE_REPORTS_PRINTER_REPORT_H_

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "comparison/run_state.h"
#include "console/printer.h"

// The four lines that head the whole printout.
void printer_column_header(report_stream& prn);

// The three lines that head the year that month `f` begins: its number, both
// rates and both payments in force from its first month.
void printer_year_header(const loan_terms& terms, const month_figures& f,
                         report_stream& prn);

// The row of month `f`: its number within the year and both interest totals.
void printer_row(const month_figures& f, report_stream& prn);

// What month `f` writes: the year header where a year begins, then the
// row.
void printer_month(const loan_terms& terms, const month_figures& f,
                   report_stream& prn);

// Walks a pass from `st`'s start over months 1 to `length`, writing a year
// header at every year start and a row for every month to `prn`.
void printer_pass(const loan_terms& terms, run_state& st, report_stream& prn);

#endif  // LOANCOMPARE_REPORTS_PRINTER_REPORT_H_
