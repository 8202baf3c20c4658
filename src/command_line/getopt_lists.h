// What getopt_long is given, made from the option rows, and the long
// names that abbreviations stood for before there were as many options.
#ifndef LOANCOMPARE_COMMAND_LINE_GETOPT_LISTS_H_
#define LOANCOMPARE_COMMAND_LINE_GETOPT_LISTS_H_

#include <getopt.h>

#include <string>
#include <vector>

// getopt's value for the term of row k of term_options() without a short
// form is this and k.
const int term_without_letter = 256;

// What getopt_long is given: the long options, ended by a null row, and
// the short ones, in the order of the help.
struct option_lists {
  std::vector<option> long_options;
  std::string short_options;
};

// The lists of every term, output and other option, from their rows: a
// term takes a value, an output a FILE as its row says, another option a
// value when it names one.
option_lists getopt_lists();

// Writes out in full, in `args` (the arguments, ended by a null; the
// spelled-out words kept alive in `spelled`), each abbreviation of a long
// name that named one option alone when it was first an abbreviation of
// any, and now names several ("--fix" stays "--fixed-rate", "--in"
// "--initial-months"), up to "--"; an option's value given as the next
// argument is left as it is.
void spell_out_first_names(const option_lists& lists, std::vector<char*>& args,
                           std::vector<std::string>& spelled);

#endif  // LOANCOMPARE_COMMAND_LINE_GETOPT_LISTS_H_
