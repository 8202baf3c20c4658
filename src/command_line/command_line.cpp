// The command-line mode: one walk of the months feeds every output.
#include "command_line/command_line.h"

#include <errno.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "command_line/message_text.h"
#include "command_line/output_options.h"
#include "comparison/monthly_run.h"
#include "comparison/payments.h"
#include "comparison/run_state.h"
#include "console/output_file.h"
#include "console/printer.h"
#include "console/signals.h"
#include "outputs/output_writer.h"

namespace {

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
  const char* option;  // its long name
  std::string path;    // "-" for standard output
};

// Whether the output of row `o`, as `out` asks for it, goes to the print
// spooler rather than to standard output or a file.
bool to_spooler(const output_option& o, const output_request& out) {
  return out.file.empty() && o.without_file == default_place::print_spooler;
}

// The outputs of `req` that write to standard output or a file, in the
// order they are written.
std::vector<named_output> outputs_of(const command_request& req) {
  std::span<const output_option> rows = output_options();
  std::vector<named_output> all;
  for (size_t o : written_order()) {
    const output_request& out = req.outputs[o];
    if (out.wanted && !to_spooler(rows[o], out)) {
      all.push_back({rows[o].name, out.file.empty() ? "-" : out.file});
    }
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
      std::string first = std::string("--") + all[i].option;
      std::string second = std::string("--") + all[j].option;
      if (all[i].path == "-") {
        return first + " and " + second + " both write to standard output";
      }
      return first + " " + quoted(all[i].path) + " and " + second + " " +
             quoted(all[j].path) + " name the same file";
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

std::vector<size_t> written_order() {
  std::span<const output_option> rows = output_options();
  std::vector<size_t> order;
  for (size_t o = 0; o < rows.size(); ++o) {
    order.push_back(o);
  }
  std::stable_sort(order.begin(), order.end(), [&rows](size_t a, size_t b) {
    return rows[a].written < rows[b].written;
  });
  return order;
}

std::vector<std::string> output_texts(const command_request& req) {
  const loan_terms& terms = req.terms;
  run_state st;
  compute_payments(terms, st);
  start_pass(terms, st);
  // Every output asked for, fed in one walk of the months. The work stays
  // where it is: a print job points into its own.
  std::span<const output_option> rows = output_options();
  std::vector<output_work> work(rows.size());
  for (size_t o = 0; o < rows.size(); ++o) {
    if (req.outputs[o].wanted) {
      rows[o].writer.begin(terms, req.horizon, work[o]);
    }
  }
  for (int month = 1; month <= terms.length; ++month) {
    month_figures f = compute_month(terms, st, month);
    for (size_t o = 0; o < rows.size(); ++o) {
      if (req.outputs[o].wanted) {
        rows[o].writer.month(terms, f, work[o]);
      }
    }
  }
  std::vector<std::string> texts(rows.size());
  for (size_t o = 0; o < rows.size(); ++o) {
    if (req.outputs[o].wanted) {
      texts[o] = rows[o].writer.end(terms, work[o]);
    }
  }
  return texts;
}

int run_command_line(const command_request& req) {
  using action = command_request::action;
  prepare_outputs();
  delivery d;
  switch (req.what) {
    case action::help:
      return outcome(d, deliver(d, "-", usage_text()));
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
  std::vector<std::string> texts = output_texts(req);
  std::span<const output_option> rows = output_options();
  bool ok = true;
  for (size_t o : written_order()) {
    const output_request& out = req.outputs[o];
    if (out.wanted) {
      ok = (to_spooler(rows[o], out) ? print(req, texts[o])
                                     : deliver(d, out.file, texts[o])) &&
           ok;
    }
  }
  return outcome(d, ok);
}
