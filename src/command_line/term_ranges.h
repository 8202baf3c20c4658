// The ranges of the terms' values: what an amount, a cost and a rate may
// be, and the number reader that every term's value goes through.
#ifndef LOANCOMPARE_COMMAND_LINE_TERM_RANGES_H_
#define LOANCOMPARE_COMMAND_LINE_TERM_RANGES_H_

#include <string>

// The number `text` is, read as the dialogue reads an answer, into
// `value` (a zero of either sign as 0). False, with the words that follow
// the quoted value in a message in `problem` ("is not a number"), unless
// all of `text` is one finite number.
bool read_number(const char* text, double& value, std::string& problem);

// The decimal number `text` stands for before it is rounded to a double, as
// far as a message needs it: its sign, and its digits 0.D times 10^E.
// `text` is a number as read_number() reads it.
struct typed_number {
  bool negative = false;
  std::string digits;  // D, without leading or trailing zeros; empty for 0
  long exponent = 0;   // E
};

typed_number typed(const char* text);

// Checks an amount (`zero_allowed` false) or a cost, `value` as read from
// the plain number `text`: not below 0, at most ten trillion, and shown as
// more than 0.00 unless it is 0, which only a cost may be. False with the
// problem's words.
bool check_sum(const char* text, double value, bool zero_allowed,
               std::string& problem);

// Checks a rate, a step or a cap, `value` as read from the plain number
// `text`: 0, or a fraction from 0.0000002 (below it a rate's interest is
// lost to rounding) up to, not including, 1; with `any_small` (an index,
// to which a margin is added) any fraction from 0 up to 1. False with the
// problem's words, which for a whole percentage typed show its fraction.
bool check_rate(const char* text, double value, std::string& problem,
                bool any_small = false);

// The fraction that a rate, a step or a cap written `text` is, a fraction
// or a percent with its point moved (written_forms.h), as
// the text `fraction` and as `value`, checked as check_rate() checks it
// (`any_small` likewise). False with the problem's words; a percent of 100
// or more "must be below 100%".
bool read_fraction(const char* text, std::string& fraction, double& value,
                   std::string& problem, bool any_small = false);

#endif  // LOANCOMPARE_COMMAND_LINE_TERM_RANGES_H_
