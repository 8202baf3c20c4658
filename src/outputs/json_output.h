// The JSON document as an output: the terms, the payments, the summary's
// figures and a record a month.
#ifndef LOANCOMPARE_OUTPUTS_JSON_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_JSON_OUTPUT_H_

#include "outputs/output_writer.h"

// json_document() of the record and its months.
extern const output_writer json_writer;

#endif  // LOANCOMPARE_OUTPUTS_JSON_OUTPUT_H_
