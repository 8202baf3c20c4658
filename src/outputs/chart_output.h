// The SVG chart as an output, drawn when the whole term is known, so that
// its scales take it all in.
#ifndef LOANCOMPARE_OUTPUTS_CHART_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_CHART_OUTPUT_H_

#include "outputs/output_writer.h"

// chart_svg() of the record and its months.
extern const output_writer chart_writer;

#endif  // LOANCOMPARE_OUTPUTS_CHART_OUTPUT_H_
