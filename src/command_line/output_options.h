// The outputs the command line offers, one row each: the option, where the
// output goes, its help line and its writer.
#ifndef LOANCOMPARE_COMMAND_LINE_OUTPUT_OPTIONS_H_
#define LOANCOMPARE_COMMAND_LINE_OUTPUT_OPTIONS_H_

#include <span>

#include "command_line/command_request.h"
#include "outputs/output_writer.h"

// Whether an output's option takes a FILE: none, joined on only
// (--csv=FILE, -CFILE), or always (--chart=FILE, --chart FILE, -GFILE).
enum class file_argument { none, optional, required };

// Where an output goes when no FILE is given.
enum class default_place { standard_output, print_spooler };

// One output given on the command line as --name[=FILE] or -letter[FILE].
struct output_option {
  const char* name;  // the long option: "csv"
  char letter;       // the short option: 'C'
  file_argument file;
  default_place without_file;
  bool by_default;  // given when the command line names no output
  // The help line's text, after the option; a "\n" goes on to the next
  // line under the text.
  const char* help;
  // Outputs are written, and two that would write one file are found, in
  // the order of this rank, lowest first.
  int written;
  // Why this output cannot show the ARM `req` asks for (its terms, its
  // scenarios), as the whole usage error, or null when it can. Null for an
  // output that shows every ARM.
  const char* (*refusal)(const command_request& req);
  output_writer writer;
};

// Every output, in the order the help lists them.
std::span<const output_option> output_options();

#endif  // LOANCOMPARE_COMMAND_LINE_OUTPUT_OPTIONS_H_
