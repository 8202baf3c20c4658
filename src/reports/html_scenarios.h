// The page's sections that hold a table for each scenario of the ARM's
// rate: the payments, and what each loan has cost if sold or refinanced;
// and the words by which the page names a scenario.
#ifndef LOANCOMPARE_REPORTS_HTML_SCENARIOS_H_
#define LOANCOMPARE_REPORTS_HTML_SCENARIOS_H_

#include <string>
#include <vector>

#include "reports/comparison_record.h"

// The scenario of `r` as the page names it beside a heading or a caption:
// its words up to their colon ("worst case", "index unchanged").
std::string scenario_title(const comparison_record& r);

// `caption` with ", " and the scenario's title put before its first colon
// ("Every month: ..." becomes "Every month, worst case: ..."), or at its
// end where it has none.
std::string caption_of(const std::string& caption, const comparison_record& r);

// Appends the section "schedule": for each of `records` (at least one,
// each with its months noted), in order, a table of the ARM's payment and
// rate from month 1 and from every rise, beside the fixed payment. With
// one record, one table under the plain caption; with several, each table
// has the id "schedule-NAME" and its caption names its scenario.
void add_payments_section(std::string& out,
                          const std::vector<comparison_record>& records);

// Appends the section "horizon": for each of `records`, in order, a table
// of each month of the horizon, what each loan has cost by then and still
// owes, and which has cost less and by how much, the record's own
// figures and words. With several, each table has the id "horizon-NAME"
// and its caption names its scenario.
void add_horizon_section(std::string& out,
                         const std::vector<comparison_record>& records);

#endif  // LOANCOMPARE_REPORTS_HTML_SCENARIOS_H_
