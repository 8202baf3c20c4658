// The summary as an output: the months noted, with the horizon table's
// months, the text at the end.
#ifndef LOANCOMPARE_OUTPUTS_SUMMARY_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_SUMMARY_OUTPUT_H_

#include "outputs/output_writer.h"

void summary_begin(const loan_terms& terms, const std::vector<int>& horizon,
                   output_work& work);
void summary_month(const loan_terms& terms, const month_figures& f,
                   output_work& work);
// summary_text() of the months noted.
std::string summary_end(const loan_terms& terms, output_work& work);

#endif  // LOANCOMPARE_OUTPUTS_SUMMARY_OUTPUT_H_
