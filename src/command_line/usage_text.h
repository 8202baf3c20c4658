// The text of --help and of --version, the help's option lists made from
// the rows.
#ifndef LOANCOMPARE_COMMAND_LINE_USAGE_TEXT_H_
#define LOANCOMPARE_COMMAND_LINE_USAGE_TEXT_H_

#include <string>

// The text of --help: how to start the program, every term, output and
// other option with its help line, in the order of the rows, and the exit
// status.
std::string usage_text();

// The text of --version.
std::string version_text();

#endif  // LOANCOMPARE_COMMAND_LINE_USAGE_TEXT_H_
