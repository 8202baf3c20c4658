// The JSON document as an output: a record a month, and the months noted
// as the summary notes them for its summary part.
#ifndef LOANCOMPARE_OUTPUTS_JSON_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_JSON_OUTPUT_H_

#include "outputs/output_writer.h"

void json_output_begin(const loan_terms& terms, const std::vector<int>& horizon,
                       output_work& work);
void json_output_month(const loan_terms& terms, const month_figures& f,
                       output_work& work);
// json_document() of the notes and the months' records.
std::string json_output_end(const loan_terms& terms, output_work& work);

#endif  // LOANCOMPARE_OUTPUTS_JSON_OUTPUT_H_
