// The command line: the six terms and the outputs asked for, checked.
#ifndef LOANCOMPARE_OPTIONS_H_
#define LOANCOMPARE_OPTIONS_H_

#include <string>

#include "comparison/loan_terms.h"

// One output and where it goes: a file name, "-" for standard output, or
// empty for its default (standard output; for the printout, the spooler).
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
  output_request summary;
  output_request csv;
  output_request chart;
  output_request html;
  output_request printout;
  std::string destination;  // lp's destination for the printout, if given
};

// Reads the arguments, GNU getopt_long style: --name=value or --name value
// (an optional value only as --name=value or -xVALUE), a short form for
// each option, "--" to end the options and unambiguous
// abbreviations of the long names. No arguments at all ask for the
// dialogue. Every term must be given once, as a finite number in the
// range it can take; with no output named, the summary is given.
command_request parse_command_line(int argc, char** argv);

// The text of --help and of --version.
extern const char* const usage_text;
std::string version_text();

#endif  // LOANCOMPARE_OPTIONS_H_
