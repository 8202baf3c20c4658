// The SVG chart as an output: every month kept, the chart drawn at the end,
// when its scales can take in the whole term.
#ifndef LOANCOMPARE_OUTPUTS_CHART_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_CHART_OUTPUT_H_

#include "outputs/output_writer.h"

void chart_begin(const loan_terms& terms, const std::vector<int>& horizon,
                 output_work& work);
void chart_month(const loan_terms& terms, const month_figures& f,
                 output_work& work);
// chart_svg() of the months kept.
std::string chart_end(const loan_terms& terms, output_work& work);

#endif  // LOANCOMPARE_OUTPUTS_CHART_OUTPUT_H_
