// The printed comparison as one job: the column header once, a year header
// at every year start and a row for every month, then the closing page.
// The dialogue prints it in one go; the command line builds it month by
// month in its single walk of the months.
#ifndef LOANCOMPARE_REPORTS_PRINTOUT_H_
#define LOANCOMPARE_REPORTS_PRINTOUT_H_

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "comparison/run_state.h"
#include "console/printer.h"

// Begins the job on the open `prn`: the column header.
void printout_begin(report_stream& prn);

// Adds month `f`, the month after the last one added: the year header
// where a year begins, then the month's row.
void printout_month(const loan_terms& terms, const month_figures& f,
                    report_stream& prn);

// Ends the job with the closing page; `prn` stays open.
void printout_end(report_stream& prn);

// The whole job of a pass from `st`'s start over months 1 to `length`.
void printout(const loan_terms& terms, run_state& st, report_stream& prn);

#endif  // LOANCOMPARE_REPORTS_PRINTOUT_H_
