// The terms the command line takes, one row each: the option, its help
// line, and how its value is read into the loan's terms and checked.
#ifndef LOANCOMPARE_COMMAND_LINE_TERM_OPTIONS_H_
#define LOANCOMPARE_COMMAND_LINE_TERM_OPTIONS_H_

#include <span>
#include <string>

#include "command_line/command_request.h"

// One term given on the command line as --name=VALUE or -letter VALUE.
struct term_option {
  const char* name;        // the long option: "amount"
  char letter;             // the short option: 'a', or 0 for none
  const char* value_name;  // what the help calls the value: "AMOUNT"
  // The help line's text, after the option; a "\n" goes on to the next line
  // under the text.
  const char* help;
  // Whether the command line must give it; the help lists the required
  // terms first, and the others, whose defaults are the dialogue's, after.
  bool required;
  // Reads `text` into this term's field of the request and checks its
  // range. False, with the words that follow the quoted value in the
  // message in `problem` ("must be above 0"), when `text` is no such value.
  bool (*read)(const char* text, command_request& req, std::string& problem);
  // For a range that depends on the term, checked once every term is read
  // and only when this one was given: false, with the value out of range in
  // `value`, when the value given is past the term. Null for none.
  bool (*within_term)(const command_request& req, std::string& value);
  // The values it takes, when they are a fixed list ("fixed", "arm"),
  // ended by a null; null for any value. Shell completion offers them; a
  // term whose value_name is "FILE" is offered file names instead.
  const char* const* choices = nullptr;
  // A term of the ARM's note or of the scenarios it is weighed in, which
  // the help lists in a group of its own after the schedule and the costs.
  bool of_the_note = false;
};

// Every term, in the order the help lists them and the message of the
// missing ones names them.
std::span<const term_option> term_options();

#endif  // LOANCOMPARE_COMMAND_LINE_TERM_OPTIONS_H_
