// The answers without the dialogue: a summary, a table, a chart and the
// printout, from the terms on the command line.
#ifndef LOANCOMPARE_COMMAND_LINE_H_
#define LOANCOMPARE_COMMAND_LINE_H_

#include <cstddef>
#include <string>
#include <vector>

#include "command_line/options.h"

// The text of every output that `req` (a request to compare) asks for,
// from one walk of the months: one for each row of output_options(), empty
// for an output not asked for. Nothing is written.
std::vector<std::string> output_texts(const command_request& req);

// The rows of output_options() in the order their outputs are written.
std::vector<size_t> written_order();

// Carries out `req` (anything but the dialogue): prints the help, the
// version or the usage error, or walks the months once and writes every
// output asked for. Returns the exit status: 0 when all went well, 1 when
// an output could not be written or printed, 2 for a usage error.
int run_command_line(const command_request& req);

#endif  // LOANCOMPARE_COMMAND_LINE_H_
