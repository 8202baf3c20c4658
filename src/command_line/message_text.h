// Words from the command line or the file system, shown in a message.
#ifndef LOANCOMPARE_COMMAND_LINE_MESSAGE_TEXT_H_
#define LOANCOMPARE_COMMAND_LINE_MESSAGE_TEXT_H_

#include <cstddef>
#include <string>

// The most bytes of a text that visible() shows, those of the longest path
// name the system takes (PATH_MAX); a longer text is cut there (at the
// start of a character), and the cut says how long the whole was.
const size_t longest_visible = 4096;

// `text` with every byte a terminal might act on or could not show written
// as a backslash and three octal digits, so that a message shows what was
// given and a terminal never acts on it: the C0 controls (below 32) and
// DEL, each byte of a C1 control written in UTF-8 (U+0080 to U+009F, as
// "\302\233") and every byte that is not part of valid UTF-8 ("\233",
// "\377"). Printable UTF-8 stays as it is: "9\033[2J", "caf\303" for a
// lone first byte, but "café". A text longer than longest_visible bytes
// is shown up to there, then "... (N bytes in all)".
std::string visible(const std::string& text);

// visible(text) between single quotes: '9\033[2J'.
std::string quoted(const std::string& text);

#endif  // LOANCOMPARE_COMMAND_LINE_MESSAGE_TEXT_H_
