// The HTML page, from the record and the months it kept.
#include "outputs/html_output.h"

#include "reports/html_report.h"

const output_writer html_writer = {true, true, html_report, false, true};
