// The CSV table as an output: a header, then a record a month.
#ifndef LOANCOMPARE_OUTPUTS_CSV_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_CSV_OUTPUT_H_

#include "outputs/output_writer.h"

void csv_begin(const loan_terms& terms, const std::vector<int>& horizon,
               output_work& work);
void csv_month(const loan_terms& terms, const month_figures& f,
               output_work& work);
// The header and every month's record.
std::string csv_end(const loan_terms& terms, output_work& work);

#endif  // LOANCOMPARE_OUTPUTS_CSV_OUTPUT_H_
