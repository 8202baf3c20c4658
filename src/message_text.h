// Words from the command line or the file system, shown in a message.
#ifndef LOANCOMPARE_MESSAGE_TEXT_H_
#define LOANCOMPARE_MESSAGE_TEXT_H_

#include <string>

// `text` with every control character (below 32, and 127) written as a
// backslash and three octal digits, so that a message shows what was
// given and a terminal never acts on it: "9\033[2J".
std::string visible(const std::string& text);

// visible(text) between single quotes: '9\033[2J'.
std::string quoted(const std::string& text);

#endif  // LOANCOMPARE_MESSAGE_TEXT_H_
