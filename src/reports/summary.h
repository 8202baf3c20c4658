// The comparison at a glance: the terms, the payments and every rise, the
// totals, the break-even month and what each loan has cost after a number
// of months, as plain text for a terminal.
#ifndef LOANCOMPARE_REPORTS_SUMMARY_H_
#define LOANCOMPARE_REPORTS_SUMMARY_H_

#include <string>

#include "reports/comparison_record.h"

// The summary of a pass's record; every figure in it is written as the
// screen writes it, to the cent.
std::string summary_text(const comparison_record& r);

#endif  // LOANCOMPARE_REPORTS_SUMMARY_H_
