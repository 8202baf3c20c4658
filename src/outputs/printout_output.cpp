// The printed job, captured in memory.
#include "outputs/printout_output.h"

#include "console/printer.h"
#include "reports/printout.h"

namespace {

// The printout shows one ARM: the first scenario's (the command line
// refuses more than one).
std::string printout_text(const std::vector<comparison_record>& records) {
  const comparison_record& r = records.front();
  std::string text;
  printer_device memory;
  memory.capture = &text;
  report_stream job;
  report_open(job, memory);
  printout_begin(job);
  for (const month_figures& f : r.months) {
    printout_month(r.terms, f, job);
  }
  printout_end(job);
  report_close(job);
  return text;
}

}  // namespace

const output_writer printout_writer = {true, false, printout_text};
