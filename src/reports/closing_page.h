// The page that ends a printout: a shareware notice and an order form,
// between two page ejects.
#ifndef LOANCOMPARE_REPORTS_CLOSING_PAGE_H_
#define LOANCOMPARE_REPORTS_CLOSING_PAGE_H_

#include "console/printer.h"

// Ejects the table's page, writes the closing page and ejects it, on the
// print job `prn`, which stays open.
void closing_page(report_stream& prn);

#endif  // LOANCOMPARE_REPORTS_CLOSING_PAGE_H_
