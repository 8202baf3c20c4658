// The summary's part for several courses of the ARM's rate side by side:
// a column a scenario for the payments, the totals, the break-even and the
// horizon table, where every line fits the width of a terminal.
#ifndef LOANCOMPARE_REPORTS_SUMMARY_COLUMNS_H_
#define LOANCOMPARE_REPORTS_SUMMARY_COLUMNS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "reports/comparison_record.h"

// The part of the summary after the terms for the records of several
// scenarios of one set of terms (in the order named), a column a scenario:
// each scenario's words once; the fixed loan's payment and, from month 1
// and each month in which some scenario's payment changes, each
// scenario's payment and rate in force, and each one's highest payment;
// the whole term's totals of the fixed loan and of each scenario, each
// break-even month with the costs to date that make it one, and which
// loan costs less over the term and by how much; and for each month of
// the horizon what the fixed loan and each scenario has cost by then and
// which has cost less, by how much. Every figure is the records' own.
// Empty when a line would be wider than `most` characters, or the records
// do not share one horizon: the scenarios then go one after another.
std::string scenario_columns_text(const std::vector<comparison_record>& records,
                                  std::size_t most = 80);

#endif  // LOANCOMPARE_REPORTS_SUMMARY_COLUMNS_H_
