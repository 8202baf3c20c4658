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

// Checks an amount (`zero_allowed` false) or a cost, `value` as read from
// the plain number `text`: not below 0, at most ten trillion, and shown as
// more than 0.00 unless it is 0, which only a cost may be. False with the
// problem's words.
bool check_sum(const char* text, double value, bool zero_allowed,
               std::string& problem);

// Checks a rate, a step or a cap, `value` as read from the plain number
// `text`: 0, or a fraction from 0.0000002 up to, not including, 1. False
// with the problem's words, which for a whole percentage typed show its
// fraction.
bool check_rate(const char* text, double value, std::string& problem);

#endif  // LOANCOMPARE_COMMAND_LINE_TERM_RANGES_H_
