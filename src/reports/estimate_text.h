// estimate_text: the Loan Estimate's figures as the outputs write them,
// and what the summary and the page say of the figures not shown.
#ifndef LOANCOMPARE_REPORTS_ESTIMATE_TEXT_H_
#define LOANCOMPARE_REPORTS_ESTIMATE_TEXT_H_

#include <cstdint>
#include <string>

#include "comparison/loan_estimate_figures.h"

// Thousandths of a percent as a percentage with 3 decimals: 4138 is
// "4.138".
std::string thousandths_text(std::int64_t thousandths);

// Whole cents as money with 2 decimals: "761.78".
std::string cents_money(std::int64_t cents);

// Whole cents as money for people, grouped in threes: "1,234.50".
std::string grouped_cents_money(std::int64_t cents);

// Whole dollars as the form shows them: "$1,148".
std::string dollars_text(std::int64_t dollars);

// A loan's APR as shown, "4.138 %", or "-" where it is not shown.
std::string apr_text(const loan_disclosure& d);

// What the In 5 Years figures cover: "In 5 years", or for a shorter term
// "In 24 months (the term)".
std::string five_years_label(const five_year_totals& t);

// The years of a period as the form heads them: "Years 1-5", "Year 6".
std::string period_years(const projected_period& p);

// Which options would give the ARM's APR, TIP and In 5 Years, and its
// minimum payments, in sentences each ended by "\n" (empty where nothing
// is missing).
std::string estimate_needs_text(const missing_note_terms& needs);

// The summary's section of the Loan Estimate's figures, `e` (its fault
// none): a heading, then a line a figure with the fixed loan's and the
// ARM's side by side ("-" where not shown), the projected payments a line
// a period (the ARM's as its minimum to its maximum, "?" for an unknown
// minimum), each to the cent, and what would give the figures not shown.
std::string estimate_summary_text(const loan_estimate_figures& e);

#endif  // LOANCOMPARE_REPORTS_ESTIMATE_TEXT_H_
