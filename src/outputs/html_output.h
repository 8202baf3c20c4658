// The HTML page as an output: the record's statements and horizon table,
// its chart and its month-by-month table.
#ifndef LOANCOMPARE_OUTPUTS_HTML_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_HTML_OUTPUT_H_

#include "outputs/output_writer.h"

// html_report() of the record and its months.
extern const output_writer html_writer;

#endif  // LOANCOMPARE_OUTPUTS_HTML_OUTPUT_H_
