// What the comparison shows on the screen: the totals caption, and a page
// per year with its header block and month rows.
#ifndef LOANCOMPARE_REPORTS_SCREEN_REPORT_H_
#define LOANCOMPARE_REPORTS_SCREEN_REPORT_H_

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "console/screen.h"

// The one-line caption printed once the payments are known.
void screen_totals_caption(screen& scr);

// The eight-line block that heads the page of the year that month `f`
// begins: the year number, both payments and both rates in force, and the
// column titles.
void screen_year_header(const loan_terms& terms, const month_figures& f,
                        screen& scr);

// The row of month `f`: its number within the year and both interest totals.
void screen_row(const month_figures& f, screen& scr);

#endif  // LOANCOMPARE_REPORTS_SCREEN_REPORT_H_
