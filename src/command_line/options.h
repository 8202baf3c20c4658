// The command line: the terms and the outputs asked for, checked.
#ifndef LOANCOMPARE_OPTIONS_H_
#define LOANCOMPARE_OPTIONS_H_

#include <string>
#include <vector>

#include "comparison/loan_terms.h"

// One output and where it goes: a file name, "-" for standard output, or
// empty for its default place (see output_options()).
struct output_request {
  bool wanted = false;
  std::string file;
};

// What the command line asks for.
struct command_request {
  enum class action { dialogue, help, version, compare, usage_error };
  action what = action::dialogue;
  std::string error;  // for usage_error: the one line that names the problem
  loan_terms terms;
  // One for each row of output_options(), in that order.
  std::vector<output_request> outputs;
  std::vector<int> horizon;  // months named by --horizon, as given
  std::string destination;   // lp's destination for the printout, if given
};

// Reads the arguments, GNU getopt_long style: --name=value or --name value
// (an optional value only as --name=value or -xVALUE), a short form for
// each option, "--" to end the options and unambiguous abbreviations of
// the long names (an abbreviation that named one option alone before the
// ARM's schedule and the costs had options still names it). No arguments
// at all ask for the dialogue. Every term of term_options() that is
// required must be given, and none twice, each a value in the range it can
// take; ranges that depend on the term are checked once it is known, and
// an output that cannot show the ARM is refused. With no output named,
// the outputs given by default are.
command_request parse_command_line(int argc, char** argv);

// The text of --help and of --version.
std::string usage_text();
std::string version_text();

#endif  // LOANCOMPARE_OPTIONS_H_
