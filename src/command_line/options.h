// The command line read into a request: the terms and the outputs asked
// for, checked.
#ifndef LOANCOMPARE_COMMAND_LINE_OPTIONS_H_
#define LOANCOMPARE_COMMAND_LINE_OPTIONS_H_

#include "command_line/command_request.h"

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

#endif  // LOANCOMPARE_COMMAND_LINE_OPTIONS_H_
