// The page that ends a printout: a shareware notice and an order form,
// between two page ejects, and then the end of the print job.
#ifndef LOANCOMPARE_REPORTS_CLOSING_PAGE_H_
#define LOANCOMPARE_REPORTS_CLOSING_PAGE_H_

#include "comparison/run_state.h"
#include "console/console.h"

// Ejects the table's page, writes the closing page, ejects it and closes the
// print job `st.prn`. A job that did not close is reported on the console.
void closing_page(run_state& st, console& con);

#endif  // LOANCOMPARE_REPORTS_CLOSING_PAGE_H_
