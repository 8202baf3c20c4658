// What the comparison shows on the screen: the totals caption, a page per
// year with its header block and month rows, and the two prompts.
#ifndef LOANCOMPARE_REPORTS_SCREEN_REPORT_H_
#define LOANCOMPARE_REPORTS_SCREEN_REPORT_H_

#include "comparison/loan_terms.h"
#include "comparison/run_state.h"
#include "console/console.h"

// The one-line caption printed once the payments are known.
void screen_totals_caption(screen& scr);

// The eight-line block that heads a year's page: the year number, both
// payments and both rates in force, and the column titles.
void screen_year_header(const loan_terms& terms, const run_state& st,
                        screen& scr);

// The row of month `j`: its number within the year and both interest totals.
void screen_row(const run_state& st, screen& scr);

// Closes a page at a year start: counts the year, drops pending input and
// asks whether to go on. On "e" or "E" clears the screen and returns false;
// on any other reply clears the screen for the next page and returns true.
bool paging_step(run_state& st, console& con);

// Asks, after the last row, whether to print the comparison; the reply is
// the next character, whatever is pending. True for "P" or "p".
bool print_prompt(run_state& st, console& con);

#endif  // LOANCOMPARE_REPORTS_SCREEN_REPORT_H_
