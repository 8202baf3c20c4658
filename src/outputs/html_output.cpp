// The HTML page, from the record and the months it kept.
#include "outputs/html_output.h"

#include "reports/html_report.h"

namespace {

std::string html_text(const std::vector<comparison_record>& records) {
  return html_report(records);
}

}  // namespace

const output_writer html_writer = {true, true, html_text, false, true};
