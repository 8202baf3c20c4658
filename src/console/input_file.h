// Reading a whole input, a file or standard input, as the command line
// reads a file the user names.
#ifndef LOANCOMPARE_CONSOLE_INPUT_FILE_H_
#define LOANCOMPARE_CONSOLE_INPUT_FILE_H_

#include <cstddef>
#include <string>

// Reads all of the file `path`, or of standard input when `path` is "-",
// into `text` (replacing what it held), to its end. Returns 0, or the
// errno of the failure: the file cannot be opened, a read fails (a
// directory gives EISDIR), or it holds more than `limit` bytes (EFBIG;
// reading stops there, so that /dev/zero ends too). Standard input is
// read, never closed; a file opened here is closed again.
int read_input(const std::string& path, std::string& text, size_t limit);

#endif  // LOANCOMPARE_CONSOLE_INPUT_FILE_H_
