// How an output is made in the command line's one walk of the months: a
// beginning, a step per month and an end that gives the output's text.
#ifndef LOANCOMPARE_OUTPUTS_OUTPUT_WRITER_H_
#define LOANCOMPARE_OUTPUTS_OUTPUT_WRITER_H_

#include <string>
#include <vector>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "console/printer.h"
#include "reports/summary.h"

// What one output gathers from its beginning to its end; each writer uses
// the fields it needs and leaves the others empty. It stays where it is
// from the beginning to the end, since `job` may point into `text`.
struct output_work {
  std::string text;                   // the output written so far
  summary_notes notes;                // the months noted for a summary
  std::vector<month_figures> months;  // every month, kept whole
  report_stream job;                  // a print job, kept in `text`
};

// The three steps of an output, called with the terms of the walk: begin
// once, with the months the command line names for the horizon table, then
// month for months 1 to the term in order, end once, which returns the
// whole output.
struct output_writer {
  void (*begin)(const loan_terms& terms, const std::vector<int>& horizon,
                output_work& work);
  void (*month)(const loan_terms& terms, const month_figures& f,
                output_work& work);
  std::string (*end)(const loan_terms& terms, output_work& work);
};

#endif  // LOANCOMPARE_OUTPUTS_OUTPUT_WRITER_H_
