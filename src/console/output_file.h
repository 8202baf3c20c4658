// Writing a whole output to a file, or to standard output, all or nothing.
#ifndef LOANCOMPARE_CONSOLE_OUTPUT_FILE_H_
#define LOANCOMPARE_CONSOLE_OUTPUT_FILE_H_

#include <string>

// Writes `data` to the file `path`, or to standard output when `path` is
// "-". A file is written whole or not at all: the bytes go to a new
// temporary file in the same directory, which is renamed to `path` only
// once all of it has been written and flushed to disk, so that a reader
// never sees part of it and a failure leaves no partial file behind. The
// file gets the permissions a new file gets from the umask. Returns true
// when all of it was written; otherwise false, with the system's reason
// (strerror's text) in `reason`.
bool write_output(const std::string& path, const std::string& data,
                  std::string& reason);

#endif  // LOANCOMPARE_CONSOLE_OUTPUT_FILE_H_
