// The bash completion of the command line, written from the option rows:
// the options, the values of those that take a fixed list, and file names
// for those that take a FILE.
#ifndef LOANCOMPARE_COMMAND_LINE_COMPLETION_SCRIPT_H_
#define LOANCOMPARE_COMMAND_LINE_COMPLETION_SCRIPT_H_

#include <span>
#include <string>

#include "command_line/other_options.h"
#include "command_line/output_options.h"
#include "command_line/term_options.h"

// The text of a bash script that, once sourced, completes the command
// `loancompare` (complete -F _loancompare loancompare) for the options of
// these rows: a long option as "--name" when it takes no value, "--name="
// when it requires one and both when its FILE is optional; after "-" the
// short options; a value after "--name=", "-xVALUE" or, for a required
// one, as the next word: a row's choices when it has them, file names for
// an output's FILE and for a value named "FILE", nothing else. An
// abbreviated long name stands for the one option it begins, as getopt
// reads it. The script uses nothing of the bash-completion package.
std::string bash_completion_script(std::span<const term_option> terms,
                                   std::span<const output_option> outputs,
                                   std::span<const other_option> others);

#endif  // LOANCOMPARE_COMMAND_LINE_COMPLETION_SCRIPT_H_
