// The whole comparison as one JSON document (RFC 8259), for scripts.
#ifndef LOANCOMPARE_REPORTS_TABLE_JSON_H_
#define LOANCOMPARE_REPORTS_TABLE_JSON_H_

#include <string>
#include <vector>

#include "comparison/monthly_run.h"
#include "reports/comparison_record.h"

// The document: an object of "terms" (every term, defaults included),
// "payments" (month 1 and every rise the summary lists: month,
// rate_percent, payment), "summary" (the highest payment and its month,
// the totals, the costs, break_even_month, null when there is none, and
// the horizon rows) and "months", a record for every month the record
// kept: the CSV's fields under the CSV's column names (month_columns.h;
// with up-front costs, each loan's cost to date among them; null where it
// is not finite). Money is written as the pages show it, to
// the cent, rates in percent to 4 decimals, both as JSON numbers; a figure
// that is not a finite number, which JSON cannot hold, is null. The
// decimal point is "." in every locale.
// After "terms" comes "scenario", the words that say which course of the
// ARM's rate the figures follow (scenario_words()).
std::string json_document(const comparison_record& r);

// The document of the records of several scenarios (at least one): the
// first record's, as json_document() writes it; with a scenario named by
// the user also, last, "scenarios", an array of an object a record, in
// order, the first included: "name" ("worst"), and its "payments",
// "summary" and "months" as above.
std::string json_document(const std::vector<comparison_record>& records);

#endif  // LOANCOMPARE_REPORTS_TABLE_JSON_H_
