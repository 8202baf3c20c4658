// The comparison at a glance: the terms, the payments and every rise, the
// totals, the break-even month and what each loan has cost after a number
// of months, as plain text for a terminal.
#ifndef LOANCOMPARE_REPORTS_SUMMARY_H_
#define LOANCOMPARE_REPORTS_SUMMARY_H_

#include <string>
#include <vector>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "reports/comparison_results.h"

// What the summary keeps of a pass, gathered month by month. Every
// comparison is one of the figures as shown, to the cent (a rate to four
// decimals), so that what the summary says follows from what it prints.
struct summary_notes {
  month_figures first;               // month 1; j is 0 before it is noted
  month_figures last;                // the latest month noted
  std::vector<month_figures> rises;  // every month in which the ARM rose
                                     // to a rate or payment that shows new
  month_figures highest;             // the first month the highest ARM
                                     // payment shows in
  break_even_course course;          // the ARM's cost to date against
                                     // the fixed loan's, as shown
  std::vector<int> horizon;          // months whose figures are kept, rising
  std::vector<month_standing> horizon_rows;  // their figures, as noted
};

// The months after which the summary compares the loans as if sold or
// refinanced: 1, 2, 3, 5, 7, 10, 15, 20, 25 and 30 years where they fall
// within a term of `length` months, the term's last month, and each of
// `extra` within the term; rising, each once.
std::vector<int> horizon_months(int length, const std::vector<int>& extra);

// Notes month `f` of a pass over `terms`, the month after the latest one
// noted; returns its standing (standing_of()), for an output that writes
// the month's costs to date too.
month_standing note_month(summary_notes& notes, const loan_terms& terms,
                          const month_figures& f);

// The summary of a whole pass over `terms`, from its notes; every figure
// in it is written as the screen writes it, to the cent.
std::string summary_text(const loan_terms& terms, const summary_notes& notes);

#endif  // LOANCOMPARE_REPORTS_SUMMARY_H_
