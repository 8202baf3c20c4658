// A term's value read from its text: the number it is, the decimal it was
// written as, as far as a message needs it, and the check of a rate.
#ifndef LOANCOMPARE_COMMAND_LINE_TERM_VALUES_H_
#define LOANCOMPARE_COMMAND_LINE_TERM_VALUES_H_

#include <string>

// The number `text` is, read as the dialogue reads an answer: a sign,
// digits with at most one point, an exponent. False, with the words that
// follow the quoted value in the message in `problem` ("is not a number"),
// unless all of `text` is one finite number. A zero of either sign is 0.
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

// Checks a rate, a step or a cap, `value` as read from `text`: 0, or a
// fraction from 0.0000002 (below it a rate's interest is lost to rounding)
// up to, not including, 1; with `any_small` (an index, to which a margin is
// added) any fraction from 0 up to 1. False, with the problem in `problem`,
// when it is not.
bool check_rate(const char* text, double value, std::string& problem,
                bool any_small = false);

#endif  // LOANCOMPARE_COMMAND_LINE_TERM_VALUES_H_
