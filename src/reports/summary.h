// The comparison at a glance: the terms, the payments and every rise, the
// totals, the break-even month and what each loan has cost after a number
// of months, as plain text for a terminal.
#ifndef LOANCOMPARE_REPORTS_SUMMARY_H_
#define LOANCOMPARE_REPORTS_SUMMARY_H_

#include <string>
#include <vector>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"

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
  bool has_break_even = false;       // the ARM's cost to date has shown
  month_figures break_even;          // above the fixed loan's, first in
                                     // this month
  bool dearer_every_month = true;    // the ARM's cost to date has shown
                                     // above the fixed loan's every month
  bool has_cheaper_again = false;    // after the break-even, the first
  month_figures cheaper_again;       // month the ARM's no longer shows above
  bool has_dearer_again = false;     // and after that, the first month it
  month_figures dearer_again;        // shows above once more
  std::vector<int> horizon;          // months whose figures are kept, rising
  std::vector<month_figures> horizon_rows;  // their figures, as noted
};

// The months after which the summary compares the loans as if sold or
// refinanced: 1, 2, 3, 5, 7, 10, 15, 20, 25 and 30 years where they fall
// within a term of `length` months, the term's last month, and each of
// `extra` within the term; rising, each once.
std::vector<int> horizon_months(int length, const std::vector<int>& extra);

// Notes month `f`, the month after the latest one noted.
void note_month(summary_notes& notes, const month_figures& f);

// The summary of a whole pass over `terms`, from its notes; every figure
// in it is written as the screen writes it, to the cent.
std::string summary_text(const loan_terms& terms, const summary_notes& notes);

#endif  // LOANCOMPARE_REPORTS_SUMMARY_H_
