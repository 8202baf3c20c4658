// The terms as the outputs show them, described once: what the summary's
// terms, the JSON's "terms" object and the page's list of terms are made
// from. A new term is its option row (command_line/term_options) and one
// more row here.
#ifndef LOANCOMPARE_REPORTS_TERM_ROWS_H_
#define LOANCOMPARE_REPORTS_TERM_ROWS_H_

#include <span>

#include "comparison/loan_terms.h"

// How a term's figure is written.
enum class term_form {
  money,    // dollars with 2 decimals
  percent,  // a yearly rate in percent, with 4 decimals ("%" after it)
  points,   // a rise of the rate in percentage points, with 4 decimals
  months,   // a whole number of months
  term,     // the term in months, and in years and months from a year on
};

// When the summary shows a term.
enum class term_shown {
  always,
  custom_schedule,  // only when the ARM's schedule is not the yearly one
  yearly_schedule,  // only when it is
  with_costs,       // only when either loan has up-front costs
};

// One term as shown.
struct term_row {
  const char* label;       // the summary's label; null when it does not show it
  const char* json_key;    // the key in the JSON's "terms"; null when none
  const char* page_label;  // the page's entry; null where the page says the
                           // term in its words of the loans instead
  term_form form;
  double (*figure)(const loan_terms& terms);  // its figure (months whole)
  term_shown shown = term_shown::always;      // in the summary; the JSON
                                              // holds every term
};

// Every term, in the order the summary, the JSON and the page list them.
std::span<const term_row> term_rows();

#endif  // LOANCOMPARE_REPORTS_TERM_ROWS_H_
