// The summary, from the record alone.
#include "outputs/summary_output.h"

#include "reports/summary.h"

namespace {

std::string summary_of(const std::vector<comparison_record>& records) {
  return summary_text(records);
}

}  // namespace

const output_writer summary_writer = {false, false, summary_of, false, true};
