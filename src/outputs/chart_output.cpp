// The chart, from the record and the months it kept.
#include "outputs/chart_output.h"

#include "reports/chart.h"

namespace {

std::string chart_text(const comparison_record& r) {
  return chart_svg(r);
}

}  // namespace

const output_writer chart_writer = {true, false, chart_text};
