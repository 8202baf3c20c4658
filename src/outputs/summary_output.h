// The summary as an output.
#ifndef LOANCOMPARE_OUTPUTS_SUMMARY_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_SUMMARY_OUTPUT_H_

#include "outputs/output_writer.h"

// summary_text() of the record; it needs no month kept.
extern const output_writer summary_writer;

#endif  // LOANCOMPARE_OUTPUTS_SUMMARY_OUTPUT_H_
