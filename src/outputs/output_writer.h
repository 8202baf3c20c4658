// How an output is made from the command line's walk of the months: the
// walk fills one results record (comparison_record.h) for each course of
// the ARM's rate asked for, the first that of the outputs' main figures,
// and each output asked for formats them into its whole text.
#ifndef LOANCOMPARE_OUTPUTS_OUTPUT_WRITER_H_
#define LOANCOMPARE_OUTPUTS_OUTPUT_WRITER_H_

#include <string>
#include <vector>

#include "reports/comparison_record.h"

// An output's writer: whether it needs every month kept in the record
// (the summary needs only what the record gathers) and, with up-front
// costs, each month's standing (its costs to date as shown), and the
// function that gives its whole text from the finished records, one a
// scenario in the order named (at least one); and whether it writes each
// month's interest and principal (each record's splits) and the Loan
// Estimate's section (the first record's).
struct output_writer {
  bool needs_months;
  bool needs_costs;
  std::string (*write)(const std::vector<comparison_record>& records);
  bool needs_splits = false;
  bool needs_estimate = false;
};

#endif  // LOANCOMPARE_OUTPUTS_OUTPUT_WRITER_H_
