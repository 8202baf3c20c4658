// Writing a whole output to a file, or to standard output, all or nothing
// wherever the file allows it.
#ifndef LOANCOMPARE_CONSOLE_OUTPUT_FILE_H_
#define LOANCOMPARE_CONSOLE_OUTPUT_FILE_H_

#include <string>

// Readies the process for writing outputs: a write past the file size
// limit fails with EFBIG instead of ending the program (SIGXFSZ ignored),
// a write to a reader that has gone away fails with EPIPE (SIGPIPE
// ignored), and the signals that end the program remove a temporary file
// first (catch_ending_signals()).
void prepare_outputs();

// Writes `data` to the file `path`, or to standard output when `path` is
// "-". Returns 0 when all of it was written, or the errno of the failure.
//
// Symbolic links are followed to the file they name. A regular file with
// one link, or a new file, is written whole or not at all: the bytes go to
// a new unnamed file in the target's directory, flushed to disk and linked
// in under the target's name (through a temporary name renamed over an
// existing file), so that a reader never sees part of it and a failure or
// the end of the program, by any signal, leaves the old file as it was and
// no other file. Where the file system cannot make an unnamed file, a
// named temporary file stands in, which the ending signals remove. The
// replacement keeps an existing file's mode (less the set-user-ID and
// set-group-ID bits) and, where the process may set them, its owner and
// group; a new file gets the permissions the umask gives. A directory the
// process may write or search but not read is written all the same.
// Anything else is written in place, as the shell's `>` would: a device, a
// FIFO or a socket straight into; a regular file with more links, or one
// the process may not replace (in a directory it may not write, or a
// sticky one), rewritten, so that every name of it sees the new contents,
// with the room for them reserved first: a full file system or a size
// limit leaves the old contents whole. An existing file the process may
// not write is refused (EACCES), a directory too (EISDIR).
int write_output(const std::string& path, const std::string& data);

// Whether the outputs `a` and `b` ("-" or file names) would write the same
// file: both "-", or names that lead to the same directory entry, or to
// the same existing file (device and inode), once symbolic links are
// followed.
bool same_output(const std::string& a, const std::string& b);

// The system's text for the errno `error`.
std::string error_text(int error);

#endif  // LOANCOMPARE_CONSOLE_OUTPUT_FILE_H_
