// The outputs the command line offers, one row each: the option, where the
// output goes, its help line and its writer.
#ifndef LOANCOMPARE_OUTPUT_OPTIONS_H_
#define LOANCOMPARE_OUTPUT_OPTIONS_H_

#include <span>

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
  output_writer writer;
};

// Every output, in the order the help lists them and their files are
// written.
std::span<const output_option> output_options();

#endif  // LOANCOMPARE_OUTPUT_OPTIONS_H_
