// The month-by-month table as CSV (RFC 4180), for spreadsheets and scripts.
#ifndef LOANCOMPARE_REPORTS_TABLE_CSV_H_
#define LOANCOMPARE_REPORTS_TABLE_CSV_H_

#include <string>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"

// Appends the header record of a pass over `terms`: the names of the
// columns.
void csv_header(std::string& out, const loan_terms& terms);

// Appends the record of month `f` of a pass over `terms`: the month of the
// term, its year and its month within the year, the ARM rate in percent (4
// decimals), the ARM and fixed payments, both interests to date and the
// balances the ARM and the fixed loan leave owed (2 decimals), as the
// screen writes them; with up-front costs on either loan, then the ARM's
// and the fixed loan's cost to date, each its interest to date as shown
// plus its costs as shown (cost_text()). Records end in CR LF, and the
// decimal point is "." in every locale.
void csv_row(std::string& out, const loan_terms& terms, const month_figures& f);

#endif  // LOANCOMPARE_REPORTS_TABLE_CSV_H_
