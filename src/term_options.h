// The terms the command line takes, one row each: the option, its help
// line, and how its value is read into the loan's terms and checked.
#ifndef LOANCOMPARE_TERM_OPTIONS_H_
#define LOANCOMPARE_TERM_OPTIONS_H_

#include <span>
#include <string>

#include "comparison/loan_terms.h"

// One term given on the command line as --name=VALUE or -letter VALUE.
struct term_option {
  const char* name;        // the long option: "amount"
  char letter;             // the short option: 'a'
  const char* value_name;  // what the help calls the value: "AMOUNT"
  const char* help;        // the help line's text, after the option
  bool required;           // whether the command line must give it
  // Reads `text` into this term's field of `terms` and checks its range.
  // False, with the words that follow the quoted value in the message in
  // `problem` ("must be above 0"), when `text` is no such value.
  bool (*read)(const char* text, loan_terms& terms, std::string& problem);
};

// Every term, in the order the help lists them and the message of the
// missing ones names them.
std::span<const term_option> term_options();

#endif  // LOANCOMPARE_TERM_OPTIONS_H_
