// A number written as text, read as the dialogue reads one typed.
#ifndef LOANCOMPARE_COMMAND_LINE_NUMBER_TEXT_H_
#define LOANCOMPARE_COMMAND_LINE_NUMBER_TEXT_H_

#include <string_view>

// Reads all of `text` as one number in the form the dialogue's keyboard
// takes: an optional sign, digits with at most one point (at least one
// digit), then optionally "e" or "E", an optional sign and digits. Nothing
// may come before or after, not even a blank. `value` becomes the double
// nearest the decimal number (what strtod gives in the C locale, in any
// locale): an infinity of its sign past the largest double, a zero of its
// sign below the smallest. False, and `value` unchanged, for any other
// text.
bool read_number_text(std::string_view text, double& value);

#endif  // LOANCOMPARE_COMMAND_LINE_NUMBER_TEXT_H_
