// The chart's months, kept until the whole term is known.
#include "outputs/chart_output.h"

#include "reports/chart.h"

void chart_begin(const loan_terms& terms, const std::vector<int>&,
                 output_work& work) {
  work.months.reserve(terms.length > 0 ? static_cast<size_t>(terms.length) : 0);
}

void chart_month(const loan_terms&, const month_figures& f, output_work& work) {
  work.months.push_back(f);
}

std::string chart_end(const loan_terms& terms, output_work& work) {
  return chart_svg(terms, work.months);
}
