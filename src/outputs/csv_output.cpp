// The CSV table, written as the months come.
#include "outputs/csv_output.h"

#include <utility>

#include "reports/table_csv.h"

void csv_begin(const loan_terms& terms, const std::vector<int>&,
               output_work& work) {
  csv_header(work.text, terms);
}

void csv_month(const loan_terms& terms, const month_figures& f,
               output_work& work) {
  csv_row(work.text, terms, f);
}

std::string csv_end(const loan_terms&, output_work& work) {
  return std::move(work.text);
}
