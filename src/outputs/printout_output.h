// The printout as an output: the printed job the dialogue prints, put
// together in memory month by month; where it goes is the caller's choice.
#ifndef LOANCOMPARE_OUTPUTS_PRINTOUT_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_PRINTOUT_OUTPUT_H_

#include "outputs/output_writer.h"

void printout_output_begin(const loan_terms& terms,
                           const std::vector<int>& horizon, output_work& work);
void printout_output_month(const loan_terms& terms, const month_figures& f,
                           output_work& work);
// The whole job, as the printer would receive it.
std::string printout_output_end(const loan_terms& terms, output_work& work);

#endif  // LOANCOMPARE_OUTPUTS_PRINTOUT_OUTPUT_H_
