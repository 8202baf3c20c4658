// The chart, from the record and the months it kept.
#include "outputs/chart_output.h"

#include "reports/chart.h"

namespace {

std::string chart_text(const std::vector<comparison_record>& records) {
  return chart_svg(records);
}

}  // namespace

const output_writer chart_writer = {true, false, chart_text};
