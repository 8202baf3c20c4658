// The command-line mode: one walk of the months feeds every output.
#include "command_line.h"

#include <errno.h>
#include <signal.h>

#include <cstdio>
#include <string>
#include <vector>

#include "comparison/monthly_run.h"
#include "comparison/payments.h"
#include "comparison/run_state.h"
#include "console/output_file.h"
#include "console/printer.h"
#include "console/signals.h"
#include "message_text.h"
#include "reports/chart.h"
#include "reports/html_report.h"
#include "reports/printout.h"
#include "reports/summary.h"
#include "reports/table_csv.h"

namespace {

// What the walk of the months gathers for the outputs asked for.
struct gathered {
  summary_notes notes;
  std::string csv;
  std::vector<month_figures> months;  // for the chart and the HTML page
  std::string job;                    // the printout
};

void complain(const std::string& line) {
  std::fprintf(stderr, "loancompare: %s\n", line.c_str());
}

// Where the outputs go, and whether standard output has lost its reader.
struct delivery {
  bool broken_pipe = false;
};

// Writes `data` to `file` ("-" or empty: standard output). Says what went
// wrong and returns false when it cannot; a reader of standard output that
// has gone away is only noted, as the program ends by SIGPIPE once every
// other output has been tried.
bool deliver(delivery& d, const std::string& file, const std::string& data) {
  std::string path = file.empty() ? "-" : file;
  int error = write_output(path, data);
  if (error == 0) {
    return true;
  }
  if (path == "-" && error == EPIPE) {
    d.broken_pipe = true;
    return false;
  }
  complain("cannot write " +
           (path == "-" ? std::string("standard output") : quoted(path)) +
           ": " + error_text(error));
  return false;
}

// An output named on the command line, for telling two of them apart.
struct named_output {
  const char* option;
  std::string path;  // "-" for standard output
};

// The outputs of `req` that write to standard output or a file, in the
// order they are written.
std::vector<named_output> outputs_of(const command_request& req) {
  std::vector<named_output> all;
  auto add = [&](const char* option, const output_request& out) {
    if (out.wanted) {
      all.push_back({option, out.file.empty() ? "-" : out.file});
    }
  };
  add("--summary", req.summary);
  add("--csv", req.csv);
  add("--chart", req.chart);
  add("--html", req.html);
  if (req.printout.wanted && !req.printout.file.empty()) {
    add("--printout", req.printout);
  }
  return all;
}

// The usage error of two outputs that would write the same file, or "".
std::string same_file_named(const command_request& req) {
  std::vector<named_output> all = outputs_of(req);
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      if (!same_output(all[i].path, all[j].path)) {
        continue;
      }
      if (all[i].path == "-") {
        return std::string(all[i].option) + " and " + all[j].option +
               " both write to standard output";
      }
      return std::string(all[i].option) + " " + quoted(all[i].path) + " and " +
             all[j].option + " " + quoted(all[j].path) + " name the same file";
    }
  }
  return "";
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

// The exit status once every output has been tried: a reader of standard
// output that went away ends the program by SIGPIPE, as the shell expects
// of any command in a pipeline.
int outcome(const delivery& d, bool ok) {
  if (d.broken_pipe) {
    end_by_signal(SIGPIPE);
  }
  return ok ? 0 : 1;
}

int usage(const std::string& error) {
  if (!error.empty()) {
    complain(error);
  }
  std::fputs("Try 'loancompare --help' for more information.\n", stderr);
  return 2;
}

}  // namespace

int run_command_line(const command_request& req) {
  using action = command_request::action;
  prepare_outputs();
  delivery d;
  switch (req.what) {
    case action::help:
      return outcome(d, deliver(d, "-", usage_text));
    case action::version:
      return outcome(d, deliver(d, "-", version_text()));
    case action::usage_error:
      return usage(req.error);
    case action::dialogue:
    case action::compare:
      break;
  }
  std::string same = same_file_named(req);
  if (!same.empty()) {
    return usage(same);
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
    printout_begin(prn);
  }
  if (req.csv.wanted) {
    csv_header(g.csv);
  }
  for (int month = 1; month <= terms.length; ++month) {
    month_figures f = compute_month(terms, st, month);
    note_month(g.notes, f);
    if (req.csv.wanted) {
      csv_row(g.csv, f);
    }
    if (req.chart.wanted || req.html.wanted) {
      g.months.push_back(f);
    }
    if (req.printout.wanted) {
      printout_month(terms, f, prn);
    }
  }
  if (req.printout.wanted) {
    printout_end(prn);
    report_close(prn);
  }
  bool ok = true;
  if (req.summary.wanted) {
    ok = deliver(d, req.summary.file, summary_text(terms, g.notes)) && ok;
  }
  if (req.csv.wanted) {
    ok = deliver(d, req.csv.file, g.csv) && ok;
  }
  if (req.chart.wanted) {
    ok = deliver(d, req.chart.file, chart_svg(terms, g.months)) && ok;
  }
  if (req.html.wanted) {
    ok = deliver(d, req.html.file, html_report(terms, g.notes, g.months)) && ok;
  }
  if (req.printout.wanted) {
    ok = (req.printout.file.empty() ? print(req, g.job)
                                    : deliver(d, req.printout.file, g.job)) &&
         ok;
  }
  return outcome(d, ok);
}
