// The printout as an output: the printed job the dialogue prints, put
// together in memory from the record's months; where it goes is the
// caller's choice.
#ifndef LOANCOMPARE_OUTPUTS_PRINTOUT_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_PRINTOUT_OUTPUT_H_

#include "outputs/output_writer.h"

// The whole job, as the printer would receive it.
extern const output_writer printout_writer;

#endif  // LOANCOMPARE_OUTPUTS_PRINTOUT_OUTPUT_H_
