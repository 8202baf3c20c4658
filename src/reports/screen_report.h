// What the comparison shows on the screen: the totals caption, a page per
// year with its header block and month rows, and the two prompts.
#ifndef LOANCOMPARE_REPORTS_SCREEN_REPORT_H_
#define LOANCOMPARE_REPORTS_SCREEN_REPORT_H_

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "comparison/run_state.h"
#include "console/console.h"

// The replies typed at the prompts, each starting at the value it keeps
// when the input has ended before any reply.
struct prompt_replies {
  char fart = 'w';   // reply at the paging prompt
  char again = 'r';  // reply at the print prompt
};

// The one-line caption printed once the payments are known.
void screen_totals_caption(screen& scr);

// The eight-line block that heads the page of the year that month `f`
// begins: the year number, both payments and both rates in force, and the
// column titles.
void screen_year_header(const loan_terms& terms, const month_figures& f,
                        screen& scr);

// The row of month `f`: its number within the year and both interest totals.
void screen_row(const month_figures& f, screen& scr);

// Closes a page at a year start: drops pending input and asks whether to
// go on. On "e" or "E" clears the screen and returns false; on any other
// reply clears the screen for the next page and returns true.
bool paging_step(prompt_replies& replies, console& con);

// Walks a pass from `st`'s start over months 1 to `length`, a year per screen
// page with a paging prompt between pages. Returns false when the user ends
// the program at a paging prompt.
bool screen_pass(const loan_terms& terms, run_state& st,
                 prompt_replies& replies, console& con);

// Asks, after the last row, whether to print the comparison; the reply is
// the next character, whatever is pending. True for "P" or "p".
bool print_prompt(prompt_replies& replies, console& con);

#endif  // LOANCOMPARE_REPORTS_SCREEN_REPORT_H_
