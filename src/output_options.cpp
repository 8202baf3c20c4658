// The outputs' rows.
#include "output_options.h"

#include "outputs/chart_output.h"
#include "outputs/csv_output.h"
#include "outputs/printout_output.h"
#include "outputs/summary_output.h"

namespace {

// One constant row per output, handed out in this order by output_options(). Values are
// positional, so they must follow output_option's field order. Only the summary is given by
// default, and only the printout goes to the spooler without a FILE.
const output_option rows[] = {
    {"summary",
     'S',
     file_argument::none,
     default_place::standard_output,
     true,
     "the payments and every rise, the totals and the\n"
     "break-even month, as text",
     {summary_begin, summary_month, summary_end}},
    {"csv",
     'C',
     file_argument::optional,
     default_place::standard_output,
     false,
     "the month-by-month table as CSV",
     {csv_begin, csv_month, csv_end}},
    {"chart",
     'G',
     file_argument::required,
     default_place::standard_output,
     false,
     "the interest paid so far under each loan, as an\n"
     "SVG chart",
     {chart_begin, chart_month, chart_end}},
    {"printout",
     'P',
     file_argument::optional,
     default_place::print_spooler,
     false,
     "the printed comparison; without FILE, sent to the\n"
     "print spooler with lp",
     {printout_output_begin, printout_output_month, printout_output_end}},
};

}  // namespace

std::span<const output_option> output_options() {
  // The span takes its length from the array and copies nothing; it stays valid because the table
  // has static storage.
  return rows;
}
