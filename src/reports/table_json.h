// The whole comparison as one JSON document (RFC 8259), for scripts.
#ifndef LOANCOMPARE_REPORTS_TABLE_JSON_H_
#define LOANCOMPARE_REPORTS_TABLE_JSON_H_

#include <string>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "reports/summary.h"

// Appends the record of month `s` of a pass over `terms` (its standing,
// as note_month() gives it), after a comma unless `out` is empty: the
// CSV's fields under the CSV's column names (with up-front costs, each
// loan's cost to date among them; null where it is not finite).
void json_month(std::string& out, const loan_terms& terms,
                const month_standing& s);

// The document: an object of "terms" (every term, defaults included),
// "payments" (month 1 and every rise the summary lists: month,
// rate_percent, payment), "summary" (the highest payment and its month,
// the totals, the costs, break_even_month, null when there is none, and
// the horizon rows) and "months", the records `months` holds as
// json_month() appended them. Money is written as the pages show it, to
// the cent, rates in percent to 4 decimals, both as JSON numbers; a figure
// that is not a finite number, which JSON cannot hold, is null. The
// decimal point is "." in every locale.
std::string json_document(const loan_terms& terms, const summary_notes& notes,
                          const std::string& months);

#endif  // LOANCOMPARE_REPORTS_TABLE_JSON_H_
