// The whole comparison as one JSON document (RFC 8259), for scripts.
#ifndef LOANCOMPARE_REPORTS_TABLE_JSON_H_
#define LOANCOMPARE_REPORTS_TABLE_JSON_H_

#include <string>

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
std::string json_document(const comparison_record& r);

#endif  // LOANCOMPARE_REPORTS_TABLE_JSON_H_
