// The command-line mode: one walk of the months feeds every output.
#include "command_line/command_line.h"

#include <errno.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "command_line/message_text.h"
#include "command_line/output_options.h"
#include "command_line/scenario_plans.h"
#include "command_line/usage_text.h"
#include "comparison/ledger_terms.h"
#include "console/output_file.h"
#include "console/printer.h"
#include "console/signals.h"
#include "outputs/output_writer.h"
#include "reports/comparison_record.h"
#include "reports/shown_figures.h"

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

// Whether the output of row `o`, going to `file` as asked, goes to the
// print spooler rather than to standard output or a file.
bool to_spooler(const output_option& o, const std::string& file) {
  return file.empty() && o.without_file == default_place::print_spooler;
}

// An output that a request asks for, and its row.
struct asked_output {
  const output_option* row;
  const output_request* request;
};

// The outputs `req` asks for, in the order they are written: by the rows'
// rank, rows of one rank in the order of the rows.
std::vector<asked_output> asked_in_written_order(const command_request& req) {
  std::vector<const output_option*> rows;
  for (const output_option& row : output_options()) {
    rows.push_back(&row);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const output_option* a, const output_option* b) {
                     return a->written < b->written;
                   });
  std::vector<asked_output> asked;
  for (const output_option* row : rows) {
    if (const output_request* out = output_asked(req, row->name)) {
      asked.push_back({row, out});
    }
  }
  return asked;
}

// The outputs of `req` that write to standard output or a file, in the
// order they are written.
std::vector<named_output> outputs_of(const command_request& req) {
  std::vector<named_output> all;
  for (const asked_output& a : asked_in_written_order(req)) {
    const std::string& file = a.request->file;
    if (!to_spooler(*a.row, file)) {
      all.push_back({a.row->name, file.empty() ? "-" : file});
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

// What the spooler wrote to its standard error, its lines joined by "; "
// and shown visibly, after "; lp said: ", or "" when it said nothing.
std::string spooler_said(const std::string& errors) {
  std::string said;
  size_t at = 0;
  while (at < errors.size()) {
    size_t end = errors.find('\n', at);
    end = end == std::string::npos ? errors.size() : end;
    if (end > at) {
      said += (said.empty() ? "" : "; ") + errors.substr(at, end - at);
    }
    at = end + 1;
  }
  return said.empty() ? "" : "; lp said: " + quoted(said);
}

// Sends the printout to the print spooler, as the dialogue does. A spooler
// that ends with a failure has printed nothing (lp makes a job only of a
// whole input); one that ends well but has left part of the job unread, or
// is killed, may have printed part of it.
bool print(const command_request& req, const std::string& job) {
  printer_device dev;
  dev.destination = req.destination;
  std::string errors;
  dev.errors = &errors;
  report_stream prn;
  // A spooler that goes away must fail the write, not end the program.
  ignore_broken_pipes();
  if (!report_open(prn, dev)) {
    complain("cannot start the print spooler lp");
    return false;
  }
  report_send(prn, job);
  if (report_close(prn) != 0) {
    complain(prn.exit_status > 0
                 ? "the print spooler lp refused the printout (exit status " +
                       std::to_string(prn.exit_status) +
                       "), so nothing was printed" + spooler_said(errors)
                 : "the print spooler lp did not take the whole printout" +
                       spooler_said(errors));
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

// The terms of `req` as the Loan Estimate and the cents ledgers read
// them. The note's index, margin, floor and rounding are the request's
// (--index, --margin, --floor); where the index or the margin is not
// given, the ARM's figures that need them are not shown.
std::optional<estimate_terms> estimate_terms_of(const command_request& req) {
  ledger_terms t = ledger_terms_of(req.terms);
  if (!t.ok) {
    return std::nullopt;
  }
  arm_note& note = t.estimate.note;
  note.index = req.note.index;
  note.margin = req.note.margin;
  note.floor = req.note.floor;
  note.rounding = req.note.rounding;
  note.round_to = req.note.round_to;
  return t.estimate;
}

// Why the terms of `req` can have no Loan Estimate, as a usage error, or
// "" where they can.
std::string estimate_fault_text(const command_request& req) {
  std::optional<estimate_terms> t = estimate_terms_of(req);
  switch (t ? estimate_fault_of(*t) : estimate_fault::outside_ledger) {
    case estimate_fault::none:
      return "";
    case estimate_fault::fixed_costs_not_below_amount:
      return "--fixed-costs " + shown_money(req.terms.fix_costs) +
             " leave nothing financed: the costs must be below the amount, " +
             shown_money(req.terms.loan);
    case estimate_fault::arm_costs_not_below_amount:
      return "--arm-costs " + shown_money(req.terms.arm_costs) +
             " leave nothing financed: the costs must be below the amount, " +
             shown_money(req.terms.loan);
    case estimate_fault::outside_ledger:
      break;
  }
  return "these terms cannot be kept in a ledger of whole cents";
}

}  // namespace

std::vector<output_text> output_texts(const command_request& req) {
  std::vector<asked_output> asked = asked_in_written_order(req);
  results_request results{req.terms, req.horizon, false, false};
  results.keep_splits = false;
  bool estimate = req.ledger == ledger_kind::cents;
  for (const asked_output& a : asked) {
    results.keep_months = results.keep_months || a.row->writer.needs_months;
    results.keep_costs = results.keep_costs || a.row->writer.needs_costs;
    results.keep_splits = results.keep_splits || a.row->writer.needs_splits;
    estimate = estimate || a.row->writer.needs_estimate;
  }
  // The Loan Estimate is made only where an output shows it or the months
  // follow its cents ledgers.
  if (estimate) {
    results.estimate = estimate_terms_of(req);
  }
  results.ledger = req.ledger;
  // One pass a scenario named, in the order named; without --scenario the
  // worst case alone, as the dialogue's pass.
  std::vector<comparison_record> records;
  if (!req.scenario_given) {
    records.push_back(results_of(results));
  } else {
    for (scenario_plan& s : scenario_plans(req)) {
      results.scenario = s.scenario.kind;
      results.scenario_named = true;
      results.plan = std::move(s.plan);
      records.push_back(results_of(results));
    }
  }
  std::vector<output_text> texts;
  for (const asked_output& a : asked) {
    texts.push_back({a.row, a.request->file, a.row->writer.write(records)});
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
  std::string fault = estimate_fault_text(req);
  if (!fault.empty()) {
    return usage(fault);
  }
  bool ok = true;
  for (const output_text& out : output_texts(req)) {
    ok = (to_spooler(*out.row, out.file) ? print(req, out.text)
                                         : deliver(d, out.file, out.text)) &&
         ok;
  }
  return outcome(d, ok);
}
