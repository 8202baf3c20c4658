// The command line's request: the terms and the outputs asked for, the
// record the option reader fills and the walk of the months carries out.
#ifndef LOANCOMPARE_COMMAND_LINE_COMMAND_REQUEST_H_
#define LOANCOMPARE_COMMAND_LINE_COMMAND_REQUEST_H_

#include <string>
#include <string_view>
#include <vector>

#include "comparison/arm_note.h"
#include "comparison/arm_scenario.h"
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
  // The ARM's note as the decimals written: the start, the steps and the
  // cap are the texts of -r, --first-step (-s when not given), -s and -c,
  // of which the terms' doubles are the nearest; the index, the margin,
  // the floor and the rounding as given, the note's defaults otherwise.
  arm_note note;
  // The scenarios to show, each once, in the order --scenario names them;
  // the worst case alone when it is not given.
  std::vector<scenario_kind> scenarios{scenario_kind::worst};
  bool scenario_given = false;  // whether --scenario was given
  // The FILE of --index-path ("-" for standard input), empty when it is not
  // given, and the index's course read from it, months strictly increasing.
  std::string index_path_file;
  std::vector<index_point> index_path;
  // While the options are read: the first of -r, -s, -c and --first-step
  // whose value has more decimals than the note holds, with it, as a
  // message names them ("--arm-rate '.045000000000000000001'"); empty when
  // the note holds every one. Only the worst case can do without them.
  std::string rate_not_held;
};

// The request for the output named `name` ("csv"), or null when `req` does
// not ask for it.
const output_request* output_asked(const command_request& req,
                                   std::string_view name);

#endif  // LOANCOMPARE_COMMAND_LINE_COMMAND_REQUEST_H_
