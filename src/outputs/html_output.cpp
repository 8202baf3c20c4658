// The HTML page's notes and months, kept until the whole term is known.
#include "outputs/html_output.h"

#include "reports/html_report.h"

void html_output_begin(const loan_terms& terms, const std::vector<int>& horizon,
                       output_work& work) {
  work.notes.horizon = horizon_months(terms.length, horizon);
  work.months.reserve(terms.length > 0 ? static_cast<size_t>(terms.length) : 0);
}

void html_output_month(const loan_terms& terms, const month_figures& f,
                       output_work& work) {
  note_month(work.notes, terms, f);
  work.months.push_back(f);
}

std::string html_output_end(const loan_terms& terms, output_work& work) {
  return html_report(terms, work.notes, work.months);
}
