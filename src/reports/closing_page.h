// The page that ends a printout: a shareware notice and an order form,
// between two page ejects, and then the end of the print job.
#ifndef LOANCOMPARE_REPORTS_CLOSING_PAGE_H_
#define LOANCOMPARE_REPORTS_CLOSING_PAGE_H_

#include "console/console.h"

// Ejects the table's page, writes the closing page, ejects it and closes the
// print job `prn`. A job that did not close is reported on `scr`.
void closing_page(report_stream& prn, screen& scr);

#endif  // LOANCOMPARE_REPORTS_CLOSING_PAGE_H_
