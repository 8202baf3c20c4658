// The command-line mode: one walk of the months feeds every output.
#include "command_line.h"

#include <cstdio>
#include <string>
#include <vector>

#include "comparison/monthly_run.h"
#include "comparison/payments.h"
#include "comparison/run_state.h"
#include "console/output_file.h"
#include "console/printer.h"
#include "reports/chart.h"
#include "reports/closing_page.h"
#include "reports/printer_report.h"
#include "reports/summary.h"
#include "reports/table_csv.h"

namespace {

// What the walk of the months gathers for the outputs asked for.
struct gathered {
  summary_notes notes;
  std::string csv;
  std::vector<month_figures> months;  // for the chart
  std::string job;                    // the printout
};

void complain(const std::string& line) {
  std::fprintf(stderr, "loancompare: %s\n", line.c_str());
}

// Writes `data` to `file` ("-" or empty: standard output). Says what went
// wrong and returns false when it cannot.
bool deliver(const std::string& file, const std::string& data) {
  std::string path = file.empty() ? "-" : file;
  std::string reason;
  if (write_output(path, data, reason)) {
    return true;
  }
  complain("cannot write " +
           (path == "-" ? std::string("standard output") : "'" + path + "'") +
           ": " + reason);
  return false;
}

// Sends the printout to the print spooler, as the dialogue does.
bool print(const command_request& req, const std::string& job) {
  printer_device dev;
  dev.destination = req.destination;
  report_stream prn;
  // A spooler that goes away must fail the write, not end the program.
  ignore_broken_pipes();
  if (!report_open(prn, dev)) {
    complain("cannot start the print spooler lp");
    return false;
  }
  report_send(prn, job);
  if (report_close(prn) != 0) {
    complain("the print spooler lp did not take the whole printout");
    return false;
  }
  return true;
}

}  // namespace

int run_command_line(const command_request& req) {
  using action = command_request::action;
  switch (req.what) {
    // Like every output, the help and the version say why they could not
    // be written.
    case action::help:
      return deliver("-", usage_text) ? 0 : 1;
    case action::version:
      return deliver("-", version_text()) ? 0 : 1;
    case action::usage_error:
      if (!req.error.empty()) {
        complain(req.error);
      }
      std::fputs("Try 'loancompare --help' for more information.\n", stderr);
      return 2;
    case action::dialogue:
    case action::compare:
      break;
  }
  const loan_terms& terms = req.terms;
  run_state st;
  compute_payments(terms, st);
  start_pass(terms, st);
  gathered g;
  printer_device memory;
  memory.capture = &g.job;
  report_stream prn;
  if (req.printout.wanted) {
    report_open(prn, memory);
    printer_column_header(prn);
  }
  if (req.csv.wanted) {
    csv_header(g.csv);
  }
  for (int month = 1; month <= st.leng; ++month) {
    month_figures f = compute_month(terms, st, month);
    note_month(g.notes, f);
    if (req.csv.wanted) {
      csv_row(g.csv, f);
    }
    if (req.chart.wanted) {
      g.months.push_back(f);
    }
    if (req.printout.wanted) {
      printer_month(terms, f, prn);
    }
  }
  if (req.printout.wanted) {
    closing_page(prn);
    report_close(prn);
  }
  bool ok = true;
  if (req.summary.wanted) {
    ok = deliver(req.summary.file, summary_text(terms, g.notes)) && ok;
  }
  if (req.csv.wanted) {
    ok = deliver(req.csv.file, g.csv) && ok;
  }
  if (req.chart.wanted) {
    ok = deliver(req.chart.file, chart_svg(terms, g.months)) && ok;
  }
  if (req.printout.wanted) {
    ok = (req.printout.file.empty() ? print(req, g.job)
                                    : deliver(req.printout.file, g.job)) &&
         ok;
  }
  return ok ? 0 : 1;
}
