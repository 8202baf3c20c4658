// The summary's notes, taken month by month.
#include "outputs/summary_output.h"

void summary_begin(const loan_terms& terms, const std::vector<int>& horizon,
                   output_work& work) {
  work.notes.horizon = horizon_months(terms.length, horizon);
}

void summary_month(const loan_terms& terms, const month_figures& f,
                   output_work& work) {
  note_month(work.notes, terms, f);
}

std::string summary_end(const loan_terms& terms, output_work& work) {
  return summary_text(terms, work.notes);
}
