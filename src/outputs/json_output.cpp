// The JSON document, its months written as they come.
#include "outputs/json_output.h"

#include "reports/table_json.h"

void json_output_begin(const loan_terms& terms, const std::vector<int>& horizon,
                       output_work& work) {
  work.notes.horizon = horizon_months(terms.length, horizon);
}

void json_output_month(const loan_terms& terms, const month_figures& f,
                       output_work& work) {
  json_month(work.text, terms, note_month(work.notes, terms, f));
}

std::string json_output_end(const loan_terms& terms, output_work& work) {
  return json_document(terms, work.notes, work.text);
}
