// The HTML page as an output: the months noted as the summary notes them,
// for its answer and horizon table, and every month kept for its chart and
// its month-by-month table, written at the end.
#ifndef LOANCOMPARE_OUTPUTS_HTML_OUTPUT_H_
#define LOANCOMPARE_OUTPUTS_HTML_OUTPUT_H_

#include "outputs/output_writer.h"

void html_output_begin(const loan_terms& terms, const std::vector<int>& horizon,
                       output_work& work);
void html_output_month(const loan_terms& terms, const month_figures& f,
                       output_work& work);
// html_report() of the notes and the months kept.
std::string html_output_end(const loan_terms& terms, output_work& work);

#endif  // LOANCOMPARE_OUTPUTS_HTML_OUTPUT_H_
