// The month-by-month table as CSV (RFC 4180), for spreadsheets and scripts.
#ifndef LOANCOMPARE_REPORTS_TABLE_CSV_H_
#define LOANCOMPARE_REPORTS_TABLE_CSV_H_

#include <string>
#include <vector>

#include "comparison/monthly_run.h"
#include "reports/comparison_record.h"
#include "reports/comparison_results.h"
#include "reports/month_split.h"

// Appends the header record: the keys of the month's columns
// (month_columns.h), those of the costs to date only with `costs`.
void csv_header(std::string& out, bool costs);

// Appends the record of month `f`: its columns' figures as the screen
// writes them (a rate in percent with 4 decimals, money with 2); with up-
// front costs on either loan (`costs`, its standing, else null), then the
// ARM's and the fixed loan's cost to date as shown (cost_text()); then the
// month's interest and principal of each loan (`split`). Records end in CR
// LF, and the decimal point is "." in every locale.
void csv_row(std::string& out, const month_figures& f,
             const month_standing* costs, const month_split& split);

// The whole table of a record that kept its months: the header and a
// record a month.
std::string csv_table(const comparison_record& r);

// The tables of the records of several scenarios (at least one): without
// a scenario named by the user, the first record's table alone, as
// csv_table(); with one, a last column "scenario" holding the scenario's
// name ("worst"), and every record's months one after another, in order.
std::string csv_tables(const std::vector<comparison_record>& records);

#endif  // LOANCOMPARE_REPORTS_TABLE_CSV_H_
