// The printed job, captured in memory.
#include "outputs/printout_output.h"

#include <utility>

#include "reports/printout.h"

void printout_output_begin(const loan_terms&, const std::vector<int>&,
                           output_work& work) {
  printer_device memory;
  memory.capture = &work.text;
  report_open(work.job, memory);
  printout_begin(work.job);
}

void printout_output_month(const loan_terms& terms, const month_figures& f,
                           output_work& work) {
  printout_month(terms, f, work.job);
}

std::string printout_output_end(const loan_terms&, output_work& work) {
  printout_end(work.job);
  report_close(work.job);
  return std::move(work.text);
}
