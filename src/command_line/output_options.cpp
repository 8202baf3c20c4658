// The outputs' rows.
#include "command_line/output_options.h"

#include "comparison/arm_schedule.h"
#include "outputs/chart_output.h"
#include "outputs/csv_output.h"
#include "outputs/html_output.h"
#include "outputs/json_output.h"
#include "outputs/printout_output.h"
#include "outputs/summary_output.h"

namespace {

// The printout shows one ARM rate a year, so an ARM that may adjust in a
// month that does not begin a year cannot be shown in it; and it shows one
// ARM, so it cannot show several scenarios.
const char* printout_refusal(const command_request& req) {
  arm_schedule s = arm_schedule_of(req.terms);
  for (int k = 1; k <= adjustments_within(s); ++k) {
    if ((adjustment_month(s, k) - 1) % 12 != 0) {
      return "--printout shows one ARM rate a year, but this ARM adjusts in "
             "months that do not begin a year; use --csv or --json instead";
    }
  }
  if (req.scenarios.size() > 1) {
    return "--printout shows one scenario of the ARM, but --scenario names "
           "several; use --summary, --csv, --json or --html for them";
  }
  return nullptr;
}

// clang-format off
const output_option rows[] = {
    {"summary", 'S', file_argument::none, default_place::standard_output,
     true,
     "the payments and every rise, the totals, the\n"
     "break-even month and the Loan Estimate's figures\n"
     "(APR, TIP, In 5 Years, projected payments), as text",
     1, nullptr, summary_writer},
    {"csv", 'C', file_argument::optional, default_place::standard_output,
     false,
     "the month-by-month table as CSV, each month's\n"
     "interest and principal too; with costs, each\n"
     "loan's cost to date",
     2, nullptr, csv_writer},
    {"json", 'J', file_argument::optional, default_place::standard_output,
     false,
     "the terms, payments, summary and months as JSON",
     4, nullptr, json_writer},
    {"chart", 'G', file_argument::required, default_place::standard_output,
     false,
     "the interest paid so far under each loan, as an\n"
     "SVG chart",
     3, nullptr, chart_writer},
    {"html", 'H', file_argument::required, default_place::standard_output,
     false,
     "the whole comparison as one HTML page to open in a\n"
     "browser, print and pass on",
     5, nullptr, html_writer},
    {"printout", 'P', file_argument::optional, default_place::print_spooler,
     false,
     "the printed comparison; without FILE, sent to the\n"
     "print spooler with lp",
     6, printout_refusal,
     printout_writer},
};
// clang-format on

}  // namespace

std::span<const output_option> output_options() {
  return rows;
}
