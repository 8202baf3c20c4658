// The CSV table as an output: a header, then a record a month.
#ifndef LOANCOMPARE_OUTPUTS_CSV_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_CSV_OUTPUT_H_

#include "outputs/output_writer.h"

// csv_table() of the record's months.
extern const output_writer csv_writer;

#endif  // LOANCOMPARE_OUTPUTS_CSV_OUTPUT_H_
