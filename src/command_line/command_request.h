// The command line's request: the terms and the outputs asked for, the
// record the option reader fills and the walk of the months carries out.
#ifndef LOANCOMPARE_COMMAND_LINE_COMMAND_REQUEST_H_
#define LOANCOMPARE_COMMAND_LINE_COMMAND_REQUEST_H_

#include <string>
#include <string_view>
#include <vector>

#include "comparison/cents_ledger.h"
#include "comparison/loan_terms.h"

// One output asked for and where it goes.
struct output_request {
  std::string name;  // the long option of its row of output_options(): "csv"
  // A file name, "-" for standard output, or empty for its default place.
  std::string file;
};

// What the command line asks for.
struct command_request {
  enum class action { dialogue, help, version, compare, usage_error };
  action what = action::dialogue;
  std::string error;  // for usage_error: the one line that names the problem
  loan_terms terms;
  // The outputs asked for, each once, by the name of its row, in the order
  // they were named (with none named, those given by default, in the order
  // of the rows).
  std::vector<output_request> outputs;
  std::vector<int> horizon;  // months named by --horizon, as given
  std::string destination;   // lp's destination for the printout, if given
  ledger_kind ledger = ledger_kind::exact;  // named by --ledger
};

// The request for the output named `name` ("csv"), or null when `req` does
// not ask for it.
const output_request* output_asked(const command_request& req,
                                   std::string_view name);

#endif  // LOANCOMPARE_COMMAND_LINE_COMMAND_REQUEST_H_
