// The comparison at a glance: the terms, the payments and every rise, the
// totals and the break-even month, as plain text for a terminal.
#ifndef LOANCOMPARE_REPORTS_SUMMARY_H_
#define LOANCOMPARE_REPORTS_SUMMARY_H_

#include <string>
#include <vector>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"

// What the summary keeps of a pass, gathered month by month.
struct summary_notes {
  month_figures first;               // month 1; j is 0 before it is noted
  month_figures last;                // the latest month noted
  std::vector<month_figures> rises;  // every month in which the ARM rose
  month_figures highest;             // where the highest ARM payment begins
  bool has_break_even = false;       // the ARM's interest has passed the
  month_figures break_even;          // fixed loan's, first in this month
  bool dearer_every_month = true;    // the ARM's interest to date has been
                                     // above the fixed loan's in every month
};

// Notes month `f`, the month after the latest one noted.
void note_month(summary_notes& notes, const month_figures& f);

// The summary of a whole pass over `terms`, from its notes; every figure
// in it is written as the screen writes it, to the cent.
std::string summary_text(const loan_terms& terms, const summary_notes& notes);

#endif  // LOANCOMPARE_REPORTS_SUMMARY_H_
