// The command line's request: the terms and the outputs asked for, the
// record the option reader fills and the walk of the months carries out.
#ifndef LOANCOMPARE_COMMAND_LINE_COMMAND_REQUEST_H_
#define LOANCOMPARE_COMMAND_LINE_COMMAND_REQUEST_H_

#include <string>
#include <string_view>
#include <vector>

#include "comparison/arm_note.h"
#include "comparison/arm_scenario.h"
#include "comparison/cents_ledger.h"
#include "comparison/loan_terms.h"

// One output asked for and where it goes.
struct output_request {
  std::string name;  // the long option of its row of output_options(): "csv"
  // A file name, "-" for standard output, or empty for its default place.
  std::string file;
};

// Terms as people write them, kept as read until every term is read: they
// are worked out together with the explicit terms, in whatever order the
// options came (settle_written_terms()). Texts are the plain forms that
// read_number_text() takes; empty, or 0, for a form not given.
struct written_terms {
  std::string amount;       // the amount borrowed, as a plain number
  std::string arm_rate;     // the ARM's starting rate, as a fraction
  std::string fixed_costs;  // --fixed-costs, as a plain number
  std::string arm_costs;    // --arm-costs, as a plain number
  int years = 0;            // --years
  std::string hybrid;       // --hybrid as given, "5/1"
  int hybrid_initial = 0;   // its months at the starting rate
  int hybrid_interval = 0;  // and between later adjustments
  std::string caps;         // --caps as given, "2/2/5"
  std::string caps_first;   // its three fractions: "0.02"
  std::string caps_later;
  std::string caps_life;
  std::string fixed_points;  // --fixed-points, points of the amount: "1"
  std::string arm_points;    // --arm-points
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
  written_terms written;  // the terms as written, until they are settled
  // The ARM's note as the decimals written: the start, the steps and the
  // cap are the fractions of -r, --first-step (-s when not given), -s and
  // -c, or of --caps (a percent with its point moved), of which the terms'
  // doubles are the nearest; the index, the margin, the floor and the
  // rounding as given, the note's defaults otherwise.
  arm_note note;
  // The scenarios to show, each once, in the order --scenario names them;
  // the worst case alone when it is not given.
  std::vector<scenario_kind> scenarios{scenario_kind::worst};
  bool scenario_given = false;  // whether --scenario was given
  // The FILE of --index-path ("-" for standard input), empty when it is not
  // given, and the index's course read from it, months strictly increasing.
  std::string index_path_file;
  std::vector<index_point> index_path;
  // While the options are read: the first of -r, -s, -c, --first-step and
  // --caps whose value has more decimals than the note holds, with it, as a
  // message names them ("--arm-rate '.045000000000000000001'"); empty when
  // the note holds every one. Only the worst case can do without them.
  std::string rate_not_held;
};

// The request for the output named `name` ("csv"), or null when `req` does
// not ask for it.
const output_request* output_asked(const command_request& req,
                                   std::string_view name);

#endif  // LOANCOMPARE_COMMAND_LINE_COMMAND_REQUEST_H_
