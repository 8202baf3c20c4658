// The comparison at a glance: the terms, the payments and every rise, the
// totals, the break-even month and what each loan has cost after a number
// of months, as plain text for a terminal.
#ifndef LOANCOMPARE_REPORTS_SUMMARY_H_
#define LOANCOMPARE_REPORTS_SUMMARY_H_

#include <string>
#include <vector>

#include "reports/comparison_record.h"

// The summary of a pass's record; every figure in it is written as the
// screen writes it, to the cent.
// After the terms, a line names the course of the ARM's rate the figures
// follow ("ARM: worst case: every adjustment as high as the caps allow").
std::string summary_text(const comparison_record& r);

// The summary of the records of several scenarios (at least one): the
// terms once, then the scenarios side by side, a column each, where every
// line of that form fits in 80 columns (summary_columns.h); else each
// scenario in order, named, with its payments, its totals, its break-even
// and its horizon table, one after another. One record's summary is
// summary_text() of it.
std::string summary_text(const std::vector<comparison_record>& records);

#endif  // LOANCOMPARE_REPORTS_SUMMARY_H_
