// html_estimate: the HTML page's section of the Loan Estimate's figures.
#ifndef LOANCOMPARE_REPORTS_HTML_ESTIMATE_H_
#define LOANCOMPARE_REPORTS_HTML_ESTIMATE_H_

#include <string>

#include "comparison/loan_estimate_figures.h"

// The section (id "loan-estimate") of `e`, its fault none: a table of
// both loans' amount financed, finance charge, APR, TIP and five-year
// totals ("-" where not shown), the projected payments a row a period in
// whole dollars as the form shows them (each cell's cents in its title),
// the adjustable interest rate table, and what would give the figures not
// shown.
std::string html_estimate_section(const loan_estimate_figures& e);

#endif  // LOANCOMPARE_REPORTS_HTML_ESTIMATE_H_
