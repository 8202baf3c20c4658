// The answers without the dialogue: a summary, a table, a chart and the
// printout, from the terms on the command line.
#ifndef LOANCOMPARE_COMMAND_LINE_COMMAND_LINE_H_
#define LOANCOMPARE_COMMAND_LINE_COMMAND_LINE_H_

#include <string>
#include <vector>

#include "command_line/command_request.h"
#include "command_line/output_options.h"

// One output that a request asks for: its row, where it goes (as the
// request says) and its text.
struct output_text {
  const output_option* row;
  std::string file;
  std::string text;
};

// Every output that `req` (a request to compare) asks for, in the order
// they are written (the rows' `written` rank), each with its text, from
// one walk of the months. Nothing is written.
std::vector<output_text> output_texts(const command_request& req);

// Carries out `req` (anything but the dialogue): prints the help, the
// version or the usage error, or walks the months once and writes every
// output asked for. Returns the exit status: 0 when all went well, 1 when
// an output could not be written or printed, 2 for a usage error.
int run_command_line(const command_request& req);

#endif  // LOANCOMPARE_COMMAND_LINE_COMMAND_LINE_H_
